// The pathfinder modes on two overlapping rectangles, tags carried to the result, text
// outlining and the snapshot comparison, checked by the geometry and structure left behind.
#include <cmath>

#include "AIPathStyle.h"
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

  static AIPathStyle Style(AIArtHandle art) {
    AIPathStyle style;
    EXPECT_EQ(sAIPathStyle->GetPathStyle(art, &style), kNoErr);
    return style;
  }

  static void Fill(const char* name, const AIColor& color) {
    AIPathStyle style = Style(Named(name));
    style.fillOn = true;
    style.fillColor = color;
    ASSERT_EQ(sAIPathStyle->SetPathStyle(Named(name), &style), kNoErr);
  }

  static ArtList Children(AIArtHandle group) {
    ArtList children;
    AIArtHandle child = nullptr;
    sAIArt->GetArtFirstChild(group, &child);
    for (; child != nullptr; sAIArt->GetArtSibling(child, &child)) children.push_back(child);
    return children;
  }

  // The length of an open path of straight segments.
  static double Length(AIArtHandle path) {
    int32_t count = 0;
    sAIPath->GetPathSegmentCount(path, &count);
    std::vector<AIPathSegment> segments(static_cast<size_t>(count));
    if (count > 0) sAIPath->GetPathSegments(path, 0, count, segments.data());
    double length = 0;
    for (size_t i = 1; i < segments.size(); ++i)
      length += std::hypot(segments[i].p.h - segments[i - 1].p.h, segments[i].p.v - segments[i - 1].p.v);
    return length;
  }

  const AIColor red_{kRGBColorKind, {1, 0, 0, 0}};
  const AIColor blue_{kRGBColorKind, {0, 0, 1, 0}};
};

// a: [0, 10] x [0, 10] in front of b: [5, 15] x [5, 15].
TEST_F(PathOperationsTest, AreaModesCombineTheRectangles) {
  struct Case {
    const char* mode;
    double area;
    AIRealRect bounds;
  };
  const Case cases[] = {
      {"unite", 175, {0, 15, 15, 0}},     {"intersect", 25, {5, 10, 10, 5}}, {"exclude", 150, {0, 15, 15, 0}},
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

// The front source is filled red, the back one red or blue; pieces come front-most first. c1 lies
// behind a and around it.
TEST_F(PathOperationsTest, DivideAndMergeCutTheSourcesIntoPaintedPieces) {
  struct Piece {
    double area;
    bool red;
  };
  struct Case {
    const char* mode;
    const char* front;
    const char* back;
    bool backRed;
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"divide", "a", "b", false, {{75, true}, {25, true}, {75, false}}},  // a - b, a & b, b - a
      {"divide", "a", "c1", false, {{100, true}, {4800, false}}},          // c1 keeps a hole where a is
      {"merge", "a", "b", true, {{175, true}}},
      {"merge", "a", "b", false, {{100, true}, {75, false}}},
      {"merge", "a", "p1", true, {{100, true}, {100, true}}},  // apart: one object each
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Fill(c.front, red_);
    Fill(c.back, c.backRed ? red_ : blue_);
    AIArtHandle front = Named(c.front);
    AIArtHandle back = Named(c.back);
    WriteTags(front, {"front"});
    WriteTags(back, {"back"});
    std::string error;
    const AIArtHandle result = Pathfinder2({front, back}, c.mode, error);
    ASSERT_NE(result, nullptr) << c.mode << " " << c.back;
    EXPECT_EQ(ReadTags(result), (TagSet{"back", "front"}));
    const ArtList pieces = Children(result);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.mode << " " << c.back;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(Area(pieces[i]), c.pieces[i].area, 1e-6) << c.mode << " " << c.back << " " << i;
      EXPECT_EQ(Style(pieces[i]).fillColor, c.pieces[i].red ? red_ : blue_) << c.mode << " " << c.back << " " << i;
    }
    EXPECT_FALSE(Alive(front));
    EXPECT_FALSE(Alive(back));
  }
}

// Outline lines are open and unfilled, stroked in their region's fill; an edge two regions
// share is drawn once, with the front region. Moved to touch a's right side, b meets a along an
// edge that only b has a corner on.
TEST_F(PathOperationsTest, OutlineDrawsEveryEdgeOnce) {
  struct Case {
    AIRealRect back;
    double redLength;
    double blueLength;
  };
  const Case cases[] = {
      {{5, 15, 15, 5}, 50, 30},  // a's outline and the two edges of a & b, then the rest of b
      {{10, 5, 20, 0}, 40, 25},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const AIRealRect& r = c.back;
    const AIPathSegment corners[] = {{{r.left, r.top}, {r.left, r.top}, {r.left, r.top}},
                                     {{r.right, r.top}, {r.right, r.top}, {r.right, r.top}},
                                     {{r.right, r.bottom}, {r.right, r.bottom}, {r.right, r.bottom}},
                                     {{r.left, r.bottom}, {r.left, r.bottom}, {r.left, r.bottom}}};
    ASSERT_EQ(sAIPath->SetPathSegments(Named("b"), 0, 4, corners), kNoErr);
    Fill("a", red_);
    Fill("b", blue_);
    AIArtHandle a = Named("a");
    AIArtHandle b = Named("b");
    WriteTags(b, {"back"});
    std::string error;
    const AIArtHandle result = Pathfinder2({a, b}, "outline", error);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ReadTags(result), TagSet{"back"});
    double red = 0, blue = 0;
    for (AIArtHandle line : Children(result)) {
      bool closed = true;
      sAIPath->GetPathClosed(line, &closed);
      EXPECT_FALSE(closed);
      const AIPathStyle style = Style(line);
      EXPECT_FALSE(style.fillOn);
      EXPECT_TRUE(style.strokeOn);
      (style.strokeColor == red_ ? red : blue) += Length(line);
    }
    EXPECT_NEAR(red, c.redLength, 1e-6) << r.left;
    EXPECT_NEAR(blue, c.blueLength, 1e-6) << r.left;
    EXPECT_FALSE(Alive(a));
  }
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
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Pathfinder2(c.arts, c.mode, error), nullptr);
    EXPECT_EQ(error, c.error);
  }
  std::string untouched = "as before";
  EXPECT_EQ(Pathfinder2({}, "unite", untouched), nullptr);
  EXPECT_EQ(untouched, "as before");
  for (const auto& [mode, function] : {std::pair{"unite", "Unite"}, std::pair{"divide", "Divide"}}) {
    Fail("AI Pathfinder Suite", function);
    std::string error;
    EXPECT_EQ(Pathfinder2(List({"a", "b"}), mode, error), nullptr);
    EXPECT_EQ(error, "Can't combine objects") << mode;
    EXPECT_TRUE(Alive(Named("a")));
  }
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
  EXPECT_TRUE(Covers(outline, {101.7, 204}));   // the bar of l
  EXPECT_FALSE(Covers(outline, {101.7, 211}));  // above it
  EXPECT_FALSE(Covers(outline, {101.7, 199}));  // below the baseline
  const double counter = 103.3 + 4.7;           // the middle of O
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
