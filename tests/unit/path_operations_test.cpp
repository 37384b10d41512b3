// The pathfinder modes on two overlapping rectangles, tags carried to the result, text
// outlining and the snapshot comparison, checked by the geometry and structure left behind.
#include <cmath>

#include "art/ArtEnumeration.h"
#include "art/PathOperations.h"
#include "art/TagEntries.h"
#include "art_structure_fixture.h"
#include "shape_geometry.h"

namespace {

using shape_geometry::Area;
using shape_geometry::Covers;

class PathOperationsTest : public ArtStructureTest {
 protected:
  static AIRealRect Bounds(AIArtHandle art) {
    AIRealRect bounds;
    EXPECT_EQ(sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &bounds), kNoErr);
    return bounds;
  }
};

// a: [0, 10] x [0, 10] in front of b: [5, 15] x [5, 15].
TEST_F(PathOperationsTest, AreaModesCombineTheRectangles) {
  struct Case {
    const char* mode;
    double area;
    AIRealRect bounds;
  };
  const Case cases[] = {
      {"unite", 175, {0, 15, 15, 0}},   {"intersect", 25, {5, 10, 10, 5}}, {"exclude", 150, {0, 15, 15, 0}},
      {"minusFront", 75, {5, 15, 15, 5}}, {"minusBack", 75, {0, 10, 10, 0}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    std::string error;
    const AIArtHandle result = Pathfinder2(List({"b", "a"}), c.mode, error);
    ASSERT_NE(result, nullptr) << c.mode;
    EXPECT_EQ(error, "");
    EXPECT_NEAR(Area(result), c.area, 1e-6) << c.mode;
    EXPECT_TRUE(Bounds(result) == c.bounds) << c.mode;
    EXPECT_FALSE(Alive(Named("a")));
    EXPECT_FALSE(Alive(Named("b")));
    AIArtHandle below = nullptr;
    sAIArt->GetArtSibling(result, &below);
    EXPECT_EQ(below, Named("trio")) << c.mode;  // in the sources' place
  }
}

TEST_F(PathOperationsTest, ResultCarriesTheTagsOfAllSources) {
  AIArtHandle a = Named("a");
  AIArtHandle b = Named("b");
  WriteTags(a, {"left"});
  WriteTags(b, {"right"});
  std::string error;
  const AIArtHandle result = Pathfinder2({a, b}, "unite", error);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(ReadTags(result), (TagSet{"left", "right"}));
}

TEST_F(PathOperationsTest, GroupAndItsMemberAreCombinedOnce) {
  std::string error;
  const AIArtHandle result = Pathfinder2(List({"trio", "p2"}), "unite", error);
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(Area(result), 300, 1e-6);  // three 10 x 10 squares apart
  EXPECT_FALSE(Alive(Named("trio")));
}

TEST_F(PathOperationsTest, CropCutsTheBackObjectsByTheFrontOne) {
  std::string error;
  const AIArtHandle result = Pathfinder2(List({"a", "b"}), "crop", error);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(GetArtTree(result).size(), 2u);  // the group and b's piece
  EXPECT_NEAR(Area(result), 25, 1e-6);
}

TEST_F(PathOperationsTest, ArtWithoutAreaAndEmptyResultsAreLeftAlone) {
  std::string error;
  const AIArtHandle result = Pathfinder2(List({"a", "image"}), "unite", error);
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(Area(result), 100, 1e-6);
  EXPECT_TRUE(Alive(Named("image")));
  const std::string before = Layer();
  EXPECT_EQ(Pathfinder2(List({"b", "p1"}), "crop", error), nullptr);  // apart: nothing to keep
  EXPECT_EQ(Pathfinder2(List({"b", "p1"}), "intersect", error), nullptr);
  EXPECT_EQ(Layer(), before);
  EXPECT_EQ(error, "");
}

TEST_F(PathOperationsTest, FailuresAreWorded) {
  struct Case {
    ArtList arts;
    const char* mode;
    const char* error;
  };
  const Case cases[] = {
      {List({"a", "b"}), "Unite", "Invalid mode"},
      {List({"a", "b"}), "divide", "Can't combine objects"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Pathfinder2(c.arts, c.mode, error), nullptr);
    EXPECT_EQ(error, c.error);
  }
  std::string untouched = "as before";
  EXPECT_EQ(Pathfinder2({}, "unite", untouched), nullptr);
  EXPECT_EQ(untouched, "as before");
  Fail("AI Pathfinder Suite", "Unite");
  std::string error;
  EXPECT_EQ(Pathfinder2(List({"a", "b"}), "unite", error), nullptr);
  EXPECT_EQ(error, "Can't combine objects");
  EXPECT_TRUE(Alive(Named("a")));
}

TEST_F(PathOperationsTest, FindAddedArtOfTheCurrentListIsEmpty) {
  const ArtList now = GetAllObjects(false);
  EXPECT_TRUE(FindAddedArt(now).empty());
  AIArtHandle added = nullptr;
  ASSERT_EQ(sAIArt->DuplicateArt(Named("b"), kPlaceAbove, Named("trio"), &added), kNoErr);
  EXPECT_EQ(FindAddedArt(now), ArtList{added});
}

class TextOutlineTest : public ArtStructureTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "group", "name": "holder", "children": [
        {"type": "text", "name": "label", "text": "lO", "frame": [100, 200]},
        {"type": "path", "name": "square", "rect": [0, 10, 10, 0]}]},
      {"type": "text", "name": "single", "text": "l", "frame": [300, 200]},
      {"type": "text", "name": "blank", "text": " ", "frame": [400, 200]}]}])");
  }
};

// DejaVu Sans at 12 pt: "l" is a bar about 1.1 wide from x + 1.1, 9.1 high; "O" follows at
// x + 3.3 with a ring about 1.2 thick around an open counter.
TEST_F(TextOutlineTest, OutlinesCoverTheGlyphsAndKeepTheTags) {
  AIArtHandle label = Named("label");
  WriteTags(label, {"t"});
  EXPECT_EQ(OutlineArt(Named("holder")), Named("holder"));
  EXPECT_FALSE(Alive(label));
  AIArtHandle outline = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(Named("holder"), &outline), kNoErr);
  EXPECT_EQ(ReadTags(outline), TagSet{"t"});
  EXPECT_TRUE(Covers(outline, {101.7, 204}));    // the bar of l
  EXPECT_FALSE(Covers(outline, {101.7, 211}));   // above it
  EXPECT_FALSE(Covers(outline, {101.7, 199}));   // below the baseline
  const double counter = 103.3 + 4.7;            // the middle of O
  EXPECT_FALSE(Covers(outline, {counter, 204.4}));
  EXPECT_TRUE(Covers(outline, {counter, 200.5}));  // its lower ring
}

TEST_F(TextOutlineTest, OutliningTheFrameItselfReturnsTheOutlines) {
  const AIArtHandle outline = OutlineArt(Named("single"));
  ASSERT_NE(outline, nullptr);
  EXPECT_NE(outline, Named("single"));
  EXPECT_GT(Area(outline), 8.0);
  EXPECT_LT(Area(outline), 12.0);
}

TEST_F(TextOutlineTest, FramesWithoutGlyphsStay) {
  EXPECT_EQ(OutlineArt(Named("blank")), Named("blank"));
  EXPECT_EQ(OutlineArt(AIArtHandle{}), nullptr);
}

}  // namespace
