// Clip groups made from listed art and from layers, with the clipping object's options, checked
// on the resulting tree and paint.
#include "AIPathStyle.h"
#include "art/ClipGroupMaking.h"
#include "art_structure_fixture.h"
#include "shape_geometry.h"

namespace {

constexpr ClipGroupMakingOptions kKeep{false, true, false, false};

class ClipGroupMakingTest : public ArtStructureTest {
 protected:
  static AILayerHandle LayerAt(int index) {
    AILayerHandle layer = nullptr;
    EXPECT_EQ(sAILayer->GetNthLayer(index, &layer), kNoErr);
    return layer;
  }
  static AIArtHandle Make(const std::vector<const char*>& content, AIArtHandle clip, ClipGroupMakingOptions options) {
    return MakeClipGroupArt(List(content), clip, ai::PlaceMethod{}, ai::PlaceAlignment{}, options);
  }
};

TEST_F(ClipGroupMakingTest, ClippingObjectBelowTheContentGoesOnTop) {
  ASSERT_NE(Make({"a"}, Named("b"), kKeep), nullptr);
  EXPECT_EQ(Layer().substr(0, 14), "?!(b* a) trio(");
}

TEST_F(ClipGroupMakingTest, WithoutClippingObjectTheFirstInEnumerationOrderClips) {
  ASSERT_NE(Make({"b", "a"}, nullptr, kKeep), nullptr);
  EXPECT_EQ(Layer().substr(0, 14), "?!(a* b) trio(");
}

TEST_F(ClipGroupMakingTest, RefusedCombinationsChangeNothing) {
  const std::string before = Layer();
  EXPECT_EQ(Make({"p1"}, Named("c1"), kKeep), nullptr);  // different groups
  EXPECT_EQ(Make({"a"}, nullptr, kKeep), nullptr);       // nothing to clip
  EXPECT_EQ(Layer(), before);
  EXPECT_EQ(Make({"b"}, Named("image"), kKeep), nullptr);  // an image can't clip
}

TEST_F(ClipGroupMakingTest, OptionsPrepareTheClippingObject) {
  ASSERT_NE(Make({"b"}, Named("a"), {false, false, true, false}), nullptr);
  EXPECT_EQ(Layer().substr(0, 14), "?!(?*(a) b) tr");
  AIArtHandle group = nullptr, compound = nullptr;
  sAIArt->GetArtParent(Named("b"), &group);
  sAIArt->GetArtFirstChild(group, &compound);
  AIPathStyle style;
  ASSERT_EQ(sAIPathStyle->GetPathStyle(compound, &style), kNoErr);
  EXPECT_FALSE(style.fillOn);
  EXPECT_FALSE(style.strokeOn);
  EXPECT_TRUE(style.evenOdd);
}

TEST_F(ClipGroupMakingTest, LayerClipGroups) {
  EXPECT_EQ(
      MakeLayerClipGroupArt(LayerAt(1), nullptr, ai::PlaceMethod{}, ai::PlaceAlignment{}, {true, true, false, false}),
      nullptr);  // fitting with nothing to fit
  const AIArtHandle content = MakeLayerClipGroupArt(LayerAt(1));
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(Tree(content), "?!(other*)");  // a default name reads "?"
  EXPECT_EQ(MakeLayerClipGroupArt(nullptr), nullptr);
}

// Walking the members to fit them stops at a failing sibling call instead of fitting the same
// member for ever.
TEST_F(ClipGroupMakingTest, LayerClipGroupFailsWhenTheSiblingWalkFails) {
  host::App().faults.Add({"AI Art Suite", "GetArtSibling", kCantHappenErr, 1});
  EXPECT_EQ(
      MakeLayerClipGroupArt(LayerAt(0), nullptr, ai::PlaceMethod{}, ai::PlaceAlignment{}, {true, true, false, false}),
      nullptr);
}

TEST_F(ClipGroupMakingTest, ArtToClippingPathUnitesThePaths) {
  const AIArtHandle path = ArtToClippingPath(List({"a", "image", "b"}));
  ASSERT_NE(path, nullptr);
  EXPECT_NEAR(shape_geometry::Area(path), 175, 1e-6);
  AIPathStyle style;
  ASSERT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
  EXPECT_FALSE(style.fillOn || style.strokeOn);
  EXPECT_EQ(ArtToClippingPath(List({"image"})), nullptr);
}

}  // namespace
