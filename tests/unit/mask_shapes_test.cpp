// One shape from art by the host's unite, disposing ranges of children, and rectangles from
// bounds, checked by the geometry and structure left behind.
#include "AIPathfinder.h"
#include "AIShapeConstruction.h"
#include "art/MaskShapes.h"
#include "art_structure_fixture.h"
#include "shape_geometry.h"

namespace {

using shape_geometry::Area;

class MaskShapesTest : public ArtStructureTest {};

TEST_F(MaskShapesTest, UniteArtOfAPathChangesNothing) {
  const std::string before = Layer();
  EXPECT_EQ(UniteArt(Named("a")), Named("a"));
  EXPECT_EQ(Layer(), before);
}

TEST_F(MaskShapesTest, UniteArtMakesOneShapeWhereTheArtWas) {
  const AIArtHandle shape = UniteArt(Named("trio"));
  ASSERT_NE(shape, nullptr);
  EXPECT_NEAR(Area(shape), 300, 1e-6);
  EXPECT_EQ(Layer().substr(0, 6), "a b ?(");  // a compound path of three squares
  EXPECT_FALSE(Alive(Named("trio")));
}

TEST_F(MaskShapesTest, UniteArtInsideAGroupLeavesTheArtOnTopAlone) {
  const AIArtHandle shape = UniteArt(Named("inner"));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(Tree(Named("pdf")), "pdf(?)");
  EXPECT_NEAR(Area(shape), 50 * 50, 1e-6);  // the mask path covers the content
  EXPECT_EQ(Layer().substr(0, 4), "a b ");
}

// A host unite that adds a path on top of the layer, then fails.
AIErr AddThenFail(AIPathfinderData*, AIPathfinderMessage*) {
  AIArtHandle stray = nullptr;
  sAIShapeConstruction->NewRect(1, 0, 0, 1, false, &stray);
  return kCantHappenErr;
}

TEST_F(MaskShapesTest, FailedUniteDisposesOnlyWhatItAdded) {
  const std::string before = Layer();
  AIPathfinderSuite failing = *sAIPathfinder;
  failing.Unite = AddThenFail;
  const AIPathfinderSuite* host = sAIPathfinder;
  sAIPathfinder = &failing;
  EXPECT_EQ(UniteArt(Named("trio")), nullptr);
  sAIPathfinder = host;
  EXPECT_EQ(Layer(), before);
}

TEST_F(MaskShapesTest, DisposeArtRange) {
  struct Case {
    int first, last;
    bool result;
    const char* left;
  };
  const Case cases[] = {
      {1, 0, false, "trio(p1 p2 p3)"}, {-1, 0, false, "trio(p1 p2 p3)"}, {0, 0, true, "trio(p2 p3)"},
      {1, 2, true, "trio(p1)"},        {2, 9, true, "trio(p1 p2)"},      {5, 9, true, "trio(p1 p2 p3)"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(DisposeArtRange(Named("trio"), c.first, c.last), c.result) << c.first << ".." << c.last;
    EXPECT_EQ(Tree(Named("trio")), c.left) << c.first << ".." << c.last;
  }
  EXPECT_FALSE(DisposeArtRange(Named("a"), 0, 0));
}

TEST_F(MaskShapesTest, MakeBoundsOfOneObjectAndOfAList) {
  const AIArtHandle rect = MakeBounds(Named("trio"), false);
  ASSERT_NE(rect, nullptr);
  AIRealRect bounds;
  ASSERT_EQ(sAIArt->GetArtTransformBounds(rect, nullptr, kNoStrokeBounds, &bounds), kNoErr);
  EXPECT_TRUE(bounds == (AIRealRect{100, 10, 150, 0}));
  EXPECT_NEAR(Area(rect), 500, 1e-9);
  // A clip group counts by its clipping path, not by the content sticking out.
  const AIArtHandle united = MakeBounds(List({"clip", "b"}));
  ASSERT_NE(united, nullptr);
  ASSERT_EQ(sAIArt->GetArtTransformBounds(united, nullptr, kNoStrokeBounds, &bounds), kNoErr);
  EXPECT_TRUE(bounds == (AIRealRect{0, 50, 50, 0}));
  EXPECT_EQ(MakeBounds(ArtList{}), nullptr);
}

}  // namespace
