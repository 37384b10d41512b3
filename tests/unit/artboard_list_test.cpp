#include "ArtboardList.h"
#include "plugin_document_fixture.h"

namespace {

using ArtboardListTest = PluginDocumentTest;

TEST_F(ArtboardListTest, TheCurrentDocumentsBoardsWithTheirRectanglesAndNames) {
  ai::ArtboardList list;
  int32_t count = 0;
  EXPECT_EQ(list.GetCount(count), kBadParameterErr);  // not open yet
  EXPECT_EQ(list.Open(), kNoDocumentErr);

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
  EXPECT_EQ(list.GetArtboardProperties(2, properties), kBadParameterErr);
  EXPECT_FALSE(properties.IsValid());
  ASSERT_EQ(list.GetArtboardProperties(1, properties), kNoErr);
  ASSERT_TRUE(properties.IsValid());
  ASSERT_EQ(properties.GetPosition(rect), kNoErr);
  EXPECT_EQ(rect.left, 200);
  ASSERT_EQ(properties.GetName(name), kNoErr);
  EXPECT_EQ(name.as_UTF8(), "B");

  Fail("AI Artboard Suite", "GetArtboardName");
  ASSERT_EQ(list.GetArtboardProperties(0, properties), kNoErr);
  EXPECT_EQ(properties.GetName(name), kCantHappenErr);
  ASSERT_EQ(properties.GetPosition(rect), kNoErr);
  EXPECT_EQ(rect.left, 0);
}

}  // namespace
