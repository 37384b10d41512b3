/*
 * Exercises the artboard list and the property objects it fills, against documents opened from
 * JSON by the fixture. The list must be opened before it answers; after that GetArtboardProperties
 * fills an object by zero-based index and Update writes such an object to a board, not necessarily
 * the one it was read from. The first test covers reading and its error codes, the second setting
 * values, writing them back, and undo and redo.
 */
#include "ArtboardList.h"
#include "plugin_document_fixture.h"

namespace {

using ArtboardListTest = PluginDocumentTest;

TEST_F(ArtboardListTest, TheCurrentDocumentsBoardsWithTheirRectanglesAndNames) {
  ai::ArtboardList list;
  int32_t count = 0;
  EXPECT_EQ(list.GetCount(count), kBadParameterErr);  // not open yet
  EXPECT_EQ(list.Open(), kNoDocumentErr);

  // Board 1 is the active one and its left edge is at 200, so a result taken from board 0 by
  // mistake can't pass.
  Open(R"([{"art": []}])", R"(, "activeArtboard": 1, "artboards": [
    {"name": "A", "rect": [0, 100, 100, 0]}, {"name": "B", "rect": [200, 100, 300, 0]}])");
  ASSERT_EQ(list.Open(), kNoErr);
  ASSERT_EQ(list.GetCount(count), kNoErr);
  EXPECT_EQ(count, 2);
  int32_t active = -1;
  ASSERT_EQ(list.GetActive(active), kNoErr);
  EXPECT_EQ(active, 1);

  ai::ArtboardProperties properties;
  AIRealRect rect;
  ai::UnicodeString name;
  EXPECT_EQ(properties.GetPosition(rect), kBadParameterErr);
  // Two boards have the indices 0 and 1, so 2 is the first one out of range. The failed call must
  // leave the object invalid.
  EXPECT_EQ(list.GetArtboardProperties(2, properties), kBadParameterErr);
  EXPECT_FALSE(properties.IsValid());
  ASSERT_EQ(list.GetArtboardProperties(1, properties), kNoErr);
  ASSERT_TRUE(properties.IsValid());
  ASSERT_EQ(properties.GetPosition(rect), kNoErr);
  EXPECT_EQ(rect.left, 200);
  ASSERT_EQ(properties.GetName(name), kNoErr);
  EXPECT_EQ(name.as_UTF8(), "B");

  // With the suite's name call failing, the board can still be read and its position is still
  // there; the error comes out when the name is asked for.
  Fail("AI Artboard Suite", "GetArtboardName");
  ASSERT_EQ(list.GetArtboardProperties(0, properties), kNoErr);
  EXPECT_EQ(properties.GetName(name), kCantHappenErr);
  ASSERT_EQ(properties.GetPosition(rect), kNoErr);
  EXPECT_EQ(rect.left, 0);
}

TEST_F(ArtboardListTest, PropertiesAreChangedAndWrittenBackToABoard) {
  ai::ArtboardProperties unread;
  // An object that was not filled from a board refuses the setters as well as the getters.
  EXPECT_EQ(unread.SetPosition({0, 1, 1, 0}), kBadParameterErr);
  EXPECT_EQ(unread.SetShowDisplayMark(ai::ArtboardProperties::kCenterMark, true), kBadParameterErr);

  Open(R"([{"art": []}])", R"(, "artboards": [
    {"name": "A", "rect": [0, 100, 100, 0]}, {"name": "B", "rect": [200, 100, 300, 0]}])");
  ai::ArtboardList list;
  ai::ArtboardProperties properties;
  ASSERT_EQ(list.Open(), kNoErr);
  ASSERT_EQ(list.GetArtboardProperties(0, properties), kNoErr);
  ASSERT_EQ(properties.SetPosition({10, 50, 60, 20}), kNoErr);
  ASSERT_EQ(properties.SetName(ai::UnicodeString("Front")), kNoErr);
  ASSERT_EQ(properties.SetPixelAspectRatio(1.5), kNoErr);
  ASSERT_EQ(properties.SetRulerOrigin({5, 6}), kNoErr);
  using Mark = ai::ArtboardProperties::DisplayMarkType;
  for (Mark mark : {Mark::kCenterMark, Mark::kCrossHairMark, Mark::kSafeAreasMark})
    ASSERT_EQ(properties.SetShowDisplayMark(mark, true), kNoErr);
  EXPECT_EQ(properties.SetShowDisplayMark(static_cast<Mark>(3), true), kBadParameterErr);
  EXPECT_EQ(list.Update(2, properties), kBadParameterErr);
  // The properties came from board 0 and go to board 1. The checks below read the changed values,
  // so they rely on the document being left in the redone state.
  ExpectUndoAndRedo([&] {
    ASSERT_EQ(list.Update(1, properties), kNoErr);
    ASSERT_EQ(list.SetActive(1), kNoErr);
  });

  // Read afresh, so the values come from the board and not from the object that was just set.
  ai::ArtboardProperties written;
  ASSERT_EQ(list.GetArtboardProperties(1, written), kNoErr);
  AIRealRect rect;
  ai::UnicodeString name;
  AIReal ratio = 0;
  AIRealPoint origin;
  bool shown = false;
  ASSERT_EQ(written.GetPosition(rect), kNoErr);
  EXPECT_EQ(rect, (AIRealRect{10, 50, 60, 20}));
  ASSERT_EQ(written.GetName(name), kNoErr);
  EXPECT_EQ(name.as_UTF8(), "Front");
  ASSERT_EQ(written.GetPixelAspectRatio(ratio), kNoErr);
  EXPECT_EQ(ratio, 1.5);
  ASSERT_EQ(written.GetRulerOrigin(origin), kNoErr);
  EXPECT_EQ(origin, (AIRealPoint{5, 6}));
  for (Mark mark : {Mark::kCenterMark, Mark::kCrossHairMark, Mark::kSafeAreasMark}) {
    ASSERT_EQ(written.GetShowDisplayMark(mark, shown), kNoErr);
    EXPECT_TRUE(shown);
  }
  int32_t active = 0;
  ASSERT_EQ(list.GetActive(active), kNoErr);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(list.SetActive(2), kBadParameterErr);
}

}  // namespace
