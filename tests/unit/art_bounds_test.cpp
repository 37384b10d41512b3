/*
 * Checks how art, tag searches and artboards are turned into rectangles, against a small document
 * whose coordinates are simple enough to work out by hand. Most tests pass a call through
 * Answered, which turns a bool result and an output rectangle into an optional, and then compare
 * that with ExpectAnswer. This way a refusal is checked as strictly as a result, since a call that
 * answers false must not have written to the rectangle. Rectangles are written left, top, right,
 * bottom with the vertical axis pointing up, so top is the larger number.
 */
#include <optional>
#include <string>
#include <vector>

#include "art/AnchorPoints.h"
#include "art/ArtBounds.h"
#include "art/TagEntries.h"
#include "plugin_document_fixture.h"
#include "tags/TagSearch.h"

namespace {

// Geometric and (with strokes) visible bounds of each object are given beside it.
const char* kBoundsLayers = R"([{"art": [
  {"type": "path", "name": "stroked", "rect": [0, 50, 100, 0], "stroke": {"gray": 0}, "strokeWidth": 4},
  {"type": "path", "name": "plain", "rect": [200, 30, 220, 10]},
  {"type": "group", "name": "group", "children": [
    {"type": "path", "name": "g1", "rect": [10, 110, 20, 100]},
    {"type": "path", "name": "g2", "rect": [30, 130, 50, 120], "stroke": {"gray": 0}, "strokeWidth": 2}]},
  {"type": "group", "name": "clip", "clipped": true, "children": [
    {"type": "path", "name": "mask", "clipMask": true, "rect": [0, 300, 50, 250], "stroke": {"gray": 0}, "strokeWidth": 2},
    {"type": "path", "name": "content", "rect": [-100, 400, 200, 200], "stroke": {"gray": 0}, "strokeWidth": 10}]},
  {"type": "group", "name": "clipWithoutMask", "clipped": true, "children": [
    {"type": "path", "name": "loose", "rect": [500, 60, 520, 40]}]},
  {"type": "group", "name": "empty", "children": []},
  {"type": "group", "name": "holder", "children": [
    {"type": "group", "name": "emptyInner", "children": []},
    {"type": "path", "name": "inner", "rect": [0, 10, 10, 0]}]}
]}])";

// This text begins with a comma because it continues the document description after the layers.
// Two artboards share the name A, to show which one a name search picks, and the active one is
// index 1, so falling back to it cannot be mistaken for taking the first.
const char* kArtboards = R"(, "activeArtboard": 1, "artboards": [
  {"name": "A", "rect": [0, 100, 100, 0]}, {"name": "B", "rect": [200, 100, 300, 0]},
  {"name": "A", "rect": [400, 100, 500, 0]}])";

// A marker that no expected rectangle in these tests equals, so any write to it shows.
constexpr AIDoubleRect kUntouched{-7, -7, -7, -7};

// Compares side by side, so a failure names the edge that is off. The comparison is exact, without
// tolerance.
void ExpectRect(const AIDoubleRect& actual, const AIDoubleRect& expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

// The rectangle a call answered, nullopt when it answered false (and left the rectangle alone).
template <typename Call>
std::optional<AIDoubleRect> Answered(Call call) {
  AIDoubleRect rect = kUntouched;
  if (call(rect)) return rect;
  // A call that answers false after writing part of a result fails here.
  ExpectRect(rect, kUntouched);
  return std::nullopt;
}

void ExpectAnswer(const std::optional<AIDoubleRect>& actual, const std::optional<AIDoubleRect>& expected) {
  // Must be fatal: it leaves the function before an empty optional could be dereferenced below.
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (expected) ExpectRect(*actual, *expected);
}

class ArtBoundsTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kBoundsLayers, kArtboards);
  }

  // Keeps the order of the names, which matters because the first object of a list decides whether
  // the list can be measured.
  static ArtList Arts(const std::vector<std::string>& names) {
    ArtList arts;
    for (const std::string& name : names) arts.push_back(Named(name));
    return arts;
  }
};

TEST_F(ArtBoundsTest, ListsOfArtAreMeasuredPlainOrThroughClippingMasks) {
  struct Case {
    std::vector<std::string> names;
    bool preview;
    bool clipping;
    std::optional<AIDoubleRect> bounds;
  };
  // With preview on, a stroke adds half its width on each side: stroked has width 4, so 0, 50,
  // 100, 0 becomes -2, 52, 102, -2. In group only g2 has a stroke, of width 2, so it grows to 29,
  // 131, 51, 119 and its union with g1 is 10, 131, 51, 100. Lists are united in the same way:
  // plain and stroked together give 0, 50, 220, 0.
  const Case cases[] = {
      {{"stroked"}, false, false, AIDoubleRect{0, 50, 100, 0}},
      {{"stroked"}, true, false, AIDoubleRect{-2, 52, 102, -2}},
      {{"stroked"}, true, true, AIDoubleRect{-2, 52, 102, -2}},
      {{"group"}, false, true, AIDoubleRect{10, 130, 50, 100}},
      {{"group"}, true, false, AIDoubleRect{10, 131, 51, 100}},
      // A clip group counts by its mask alone.
      {{"clip"}, false, false, AIDoubleRect{0, 300, 50, 250}},
      {{"clip"}, false, true, AIDoubleRect{0, 300, 50, 250}},
      {{"clip"}, true, true, AIDoubleRect{-1, 301, 51, 249}},
      // Clipped without a mask: the host has no bounds, the clipping walk takes the children.
      {{"clipWithoutMask"}, false, false, std::nullopt},
      {{"clipWithoutMask"}, false, true, AIDoubleRect{500, 60, 520, 40}},
      {{"empty"}, false, false, std::nullopt},
      {{"empty"}, true, true, std::nullopt},
      {{"holder"}, false, true, AIDoubleRect{0, 10, 10, 0}},
      {{"holder"}, false, false, AIDoubleRect{0, 10, 10, 0}},
      // The first object must be measured; later ones that cannot be are left out.
      {{"empty", "plain"}, false, false, std::nullopt},
      {{"empty", "plain"}, false, true, std::nullopt},
      {{"plain", "empty", "stroked"}, false, false, AIDoubleRect{0, 50, 220, 0}},
      {{"clip", "clipWithoutMask"}, false, false, AIDoubleRect{0, 300, 50, 250}},
      {{"clip", "clipWithoutMask"}, false, true, AIDoubleRect{0, 300, 520, 40}},
      {{}, false, false, std::nullopt},
      {{}, false, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(c.names) << " preview " << c.preview << " clipping "
                                      << c.clipping);
    const ArtList arts = Arts(c.names);
    ExpectAnswer(Answered([&](AIDoubleRect& r) { return GetArtVectorBounds(arts, r, c.preview, c.clipping); }),
                 c.bounds);
  }
}

TEST_F(ArtBoundsTest, OneObjectThroughClippingMasks) {
  // A null handle is answered with false, just like a group that has nothing to measure.
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtBoundsWithClipping(nullptr, r, false); }), std::nullopt);
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtBoundsWithClipping(Named("empty"), r, true); }),
               std::nullopt);
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtBoundsWithClipping(Named("clip"), r, false); }),
               AIDoubleRect{0, 300, 50, 250});
}

TEST_F(ArtBoundsTest, BoundsTheHostCannotTellAreNeverUsed) {
  // The fault stays in place for the whole test, so it covers the plain query, the clipping walk
  // through a group's children and the point taken from the bounds.
  Fail("AI Art Suite", "GetArtTransformBounds");
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtVectorBounds({Named("plain")}, r, false, false); }),
               std::nullopt);
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtVectorBounds({Named("group")}, r, false, true); }),
               std::nullopt);
  EXPECT_FALSE(GetFixedPoint(Named("plain"), "C", "move", false, false).has_value());
}

TEST_F(ArtBoundsTest, PointsOfObjectsAreTakenOnTheirBounds) {
  // Preview is on, so the bottom right corner includes half of the stroke width of 4: 100 + 2 and
  // 0 - 2.
  const std::optional<AIRealPoint> corner = GetFixedPoint(Named("stroked"), "br", "move", true, false);
  ASSERT_TRUE(corner.has_value());
  EXPECT_EQ(corner->h, 102);
  EXPECT_EQ(corner->v, -2);
  // With clipping on, the center is that of the mask, (0 + 50) / 2 and (300 + 250) / 2. The larger
  // content path would have given 50, 300.
  const std::optional<AIRealPoint> center = GetFixedPoint(Named("clip"), "", "distort", false, true);
  ASSERT_TRUE(center.has_value());
  EXPECT_EQ(center->h, 25);
  EXPECT_EQ(center->v, 275);
  EXPECT_FALSE(GetFixedPoint(Named("empty"), "C", "move", false, true).has_value());
}

TEST_F(ArtBoundsTest, TagSearchesAreMeasuredAsAWhole) {
  // Both objects get the same tag, so the search must return the union of the two rather than the
  // first hit.
  for (const char* name : {"plain", "stroked"}) {
    AIArtHandle art = Named(name);
    WriteTags(art, {"box"});
  }
  ExpectAnswer(Answered([](AIDoubleRect& r) { return SearchStringToBoundingBox("box", r, false, false); }),
               AIDoubleRect{0, 50, 220, 0});
  ExpectAnswer(Answered([](AIDoubleRect& r) { return SearchStringToBoundingBox("nothing", r, false, false); }),
               std::nullopt);
  ExpectAnswer(Answered([](AIDoubleRect& r) { return SearchStringToBoundingBox("", r, false, false); }), std::nullopt);
}

TEST_F(ArtBoundsTest, ArtboardsByIndexByNameOrTheActiveOne) {
  struct Case {
    int index;
    std::string name;
    std::optional<AIDoubleRect> bounds;
  };
  const AIDoubleRect first{0, 100, 100, 0}, second{200, 100, 300, 0}, third{400, 100, 500, 0};
  // An index of 0 or more wins over the name: 2 with B gives the third artboard. With -1 the name
  // decides, and A finds the first of the two that share it. Names are case sensitive, so a
  // matches nothing and, like nope, falls back to the active artboard. Index 3 is past the end and
  // is refused without any fallback.
  const Case cases[] = {
      {0, "", first},   {2, "B", third},      {-1, "A", first},  {-1, "B", second},
      {-1, "", second}, {-1, "nope", second}, {-1, "a", second}, {3, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " " << c.name);
    ExpectAnswer(Answered([&](AIDoubleRect& r) { return GetArtBoardBounds(c.index, c.name, r); }), c.bounds);
  }
  Fail("AI Artboard Suite", "GetActiveArtboard");
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtBoardBounds(-1, "", r); }), std::nullopt);
  // A name that matches is found without asking for the active artboard, so the fault does not
  // matter here.
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtBoardBounds(-1, "B", r); }), second);
}

// Uses the base fixture because ArtBoundsTest opens a document in its SetUp. Even index 0 must be
// refused here.
TEST_F(PluginDocumentTest, WithoutADocumentThereIsNoArtboard) {
  ExpectAnswer(Answered([](AIDoubleRect& r) { return GetArtBoardBounds(0, "", r); }), std::nullopt);
}

// With 72 points to the inch the step is 72 / 144 = 0.5. The right edge 5.25 is 10.5 steps, which
// rounds to 11 and gives 5.5, and the bottom edge -0.3 is -0.6 steps, which gives -0.5.
TEST(PixelGrid, EdgesSnapToTheGridOfTheResolution) {
  // At 144 ppi the grid step is half a point; halves of a step round up.
  ExpectRect(AlignRectangleToPixelGrid({0.2, 10.3, 5.25, -0.3}, 144), {0, 10.5, 5.5, -0.5});
  // A resolution of 0 must not end in a division by zero: the grid falls back to whole points.
  // Halves go up and not away from zero, so -0.5 becomes 0 and -1.5 becomes -1.
  ExpectRect(AlignRectangleToPixelGrid({0.5, 1.4, -0.5, -1.5}, 0), {1, 1, 0, -1});
}

}  // namespace
