// Layer and artboard lookups, top objects and clipping masks against the host stand-in.
#include "tag_host_fixture.h"

#include "AIArtboard.h"
#include "AIGroup.h"
#include "art/ClippingMasks.h"
#include "art/LayerLookups.h"

namespace {

// Returns void because ASSERT_EQ needs it. A failed assertion leaves only this helper, so the
// calling test carries on.
void Title(AILayerHandle layer, const std::string& title) {
  const ai::UnicodeString text(title);
  ASSERT_EQ(sAILayer->SetLayerTitle(layer, &text), kNoErr);
}

// Uses EXPECT_EQ because ASSERT_EQ cannot be used in a function that returns a value. If the call
// fails, the test is marked failed and the caller still gets whatever the handle holds.
AILayerHandle FirstLayer() {
  AILayerHandle layer = nullptr;
  EXPECT_EQ(sAILayer->GetFirstLayer(&layer), kNoErr);
  return layer;
}

TEST_F(TagHostTest, GetLayerCountsInPreOrderAndFallsBackToTheTitle) {
  AILayerHandle top = FirstLayer();
  Title(top, "Top");
  // Takes position 2, which leaves position 3 for the next layer; counting starts at 1 with the
  // top layer.
  NewLayer(top);
  AILayerHandle second = NewLayer(top);
  EXPECT_EQ(GetLayer(3, ""), second);
  // Position 9 is past the three layers, so the title decides. Zero and negative positions match
  // no layer either, and give null unless the title matches.
  EXPECT_EQ(GetLayer(9, "Top"), top);
  EXPECT_EQ(GetLayer(0, ""), nullptr);
  EXPECT_EQ(GetLayer(-2, ""), nullptr);
  EXPECT_EQ(GetLayer(0, "Top"), top);
  EXPECT_EQ(GetLayer(9, "Nope"), nullptr);
  EXPECT_EQ(GetLayerByPaintOrder(3), second);
  EXPECT_EQ(GetLayerByPaintOrder(4), nullptr);
  EXPECT_EQ(GetLayerByPaintOrder(0), nullptr);
  EXPECT_EQ(GetLayerArt(top), LayerGroup(top));
  EXPECT_EQ(GetLayerArt(nullptr), nullptr);
  EXPECT_EQ(GetFirstLayerArt(), LayerGroup(top));
  const ArtObject& root = host::App().documents.Current()->Root();  // the layer groups' parent
  EXPECT_EQ(GetRootArt(), host::HandleOf<AIArtOpaque>(&root));
}

TEST_F(TagHostTest, LocationNamesAreExact) {
  // Matching is case-sensitive, and 0 means the name is unknown, so real locations must be
  // nonzero.
  EXPECT_EQ(GetNumLocation("above"), 1);
  EXPECT_EQ(GetNumLocation("Above"), 0);
  EXPECT_EQ(GetNumLocation("insideOnBottom"), 4);
  EXPECT_EQ(GetNumLocation("belowAll"), 6);
  EXPECT_EQ(GetNumLocation(""), 0);
}

TEST_F(TagHostTest, ArtboardsAreFoundByExactName) {
  AIArtboardProperties board;
  board.rect = {0, 100, 100, 0};
  // The second "A" lands after "B", so the lookup below also checks that the first of two equal
  // names wins.
  for (const char* name : {"A", "B", "A"}) {
    const ai::UnicodeString text(name);
    int32_t index = -1;
    ASSERT_EQ(sAIArtboard->InsertArtboard(&board, &text, &index), kNoErr);
  }
  EXPECT_EQ(GetArtboardNumber("A"), 1);  // after the document's own "Artboard 1"
  EXPECT_EQ(GetArtboardNumber("B"), 2);
  // A miss is -1 rather than 0, because 0 is the index of the document's own artboard.
  EXPECT_EQ(GetArtboardNumber("a"), -1);
}

TEST_F(TagHostTest, TopObjectsAreTheChildrenOfLayerGroups) {
  AIArtHandle group = Group(LayerGroup());
  Path(group);
  Path(group);
  Path(group);
  // The three paths are left out because their parent is an ordinary group, not a layer's group.
  EXPECT_EQ(GetTopObjects(), ArtSet{group});

  AILayerHandle sublayer = NewLayer(FirstLayer());
  AIArtHandle inSublayer = Path(LayerGroup(sublayer));
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(GetTopObjects(), (ArtSet{group, inSublayer}));
}

TEST_F(TagHostTest, ClippingMaskOnlyOfClippedGroups) {
  AIArtHandle group = Group(LayerGroup());
  Path(group);
  AIArtHandle mask = Path(group);
  // The first flag argument selects which attribute bits to change and the second gives their new
  // values.
  ASSERT_EQ(sAIArt->SetArtUserAttr(mask, kArtIsClipMask, kArtIsClipMask), kNoErr);
  EXPECT_EQ(FindClippingMask(group), nullptr);  // the clip is off
  // With no active mask, GetPath hands back its own argument.
  EXPECT_EQ(GetPath(group), group);
  ASSERT_EQ(sAIGroup->SetGroupClipped(group, true), kNoErr);
  EXPECT_EQ(FindClippingMask(group), mask);
  EXPECT_EQ(GetPath(group), mask);
  // The mask is itself a path with nothing clipped inside it, so the search finds nothing and
  // GetPath falls back to the mask.
  EXPECT_EQ(FindClippingMask(mask), nullptr);
  EXPECT_EQ(GetPath(mask), mask);
  EXPECT_EQ(FindClippingMask(nullptr), nullptr);
}

}  // namespace
