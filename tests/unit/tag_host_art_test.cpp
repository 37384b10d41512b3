/*
 * Checks the art helpers on small documents: keys made from UUIDs, the order in which objects are
 * listed, the cutting of lists down to topmost objects or leaves, and selection. The TagHostTest
 * cases build their trees through the fixture, whose Path and Group append a last child, so
 * siblings stand in document order as they are created. The expected vectors compare order as well
 * as content.
 */
#include <vector>

#include "art/ArtKeys.h"
#include "art/ArtOrdering.h"
#include "art/ArtSelection.h"
#include "art/ArtTransforms.h"
#include "art/Crc32.h"
#include "tag_host_fixture.h"

namespace {

using Arts = std::vector<AIArtHandle>;

TEST_F(TagHostTest, ArtKeyIsTheChecksumOfTheUuid) {
  AIArtHandle art = Path(LayerGroup());
  const std::string uuid = ArtUUID(art);
  ASSERT_FALSE(uuid.empty());
  EXPECT_EQ(ArtCRC(art), static_cast<ArtKey>(CRC32(uuid)));
  EXPECT_NE(ArtCRC(art), ArtCRC(Path(LayerGroup())));
}

// The key read from the host's UTF-16 text is the checksum of the text's UTF-8 bytes, for ASCII
// UUIDs and for the odd UUID of a document written elsewhere.
TEST_F(PluginDocumentTest, ArtKeyOfAUuidIsTheChecksumOfItsUtf8Text) {
  Open(R"([{"name": "L", "art": [
    {"type": "path", "name": "ascii", "uuid": "6f1d2c3e-0a4b-4c5d-8e9f-102132435465", "rect": [0, 1, 1, 0]},
    {"type": "path", "name": "short", "uuid": "a1", "rect": [0, 1, 1, 0]},
    {"type": "path", "name": "accented", "uuid": "caf\u00e9-\u20ac-7", "rect": [0, 1, 1, 0]}]}])");
  const struct {
    const char* name;
    std::string uuid;
  } cases[] = {
      {"ascii", "6f1d2c3e-0a4b-4c5d-8e9f-102132435465"},
      {"short", "a1"},
      {"accented", "caf\xC3\xA9-\xE2\x82\xAC-7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AIUUIDRef uuid = ArtUUIDRef(Named(c.name));
    std::string text;
    ReadUUIDText(uuid, text);
    EXPECT_EQ(text, c.uuid);
    EXPECT_EQ(KeyOfUUID(text), static_cast<ArtKey>(CRC32(c.uuid)));
    EXPECT_EQ(ArtCRC(Named(c.name)), KeyOfUUID(text));
  }
  // The text starts out filled so that a null UUID has to clear it, not just leave it alone.
  std::string none = "untouched";
  ReadUUIDText(nullptr, none);
  EXPECT_EQ(none, "");
  EXPECT_EQ(KeyOfUUID(none), kNoArtKey);
}

// Layer 1 holds A and sublayer S (holding B); layer 2 holds C.
TEST_F(TagHostTest, BothWalksListLayersThenContentInPreorder) {
  AILayerHandle layer1 = nullptr;
  sAILayer->GetFirstLayer(&layer1);
  AIArtHandle a = Path(LayerGroup(layer1));
  AILayerHandle sublayer = NewLayer(layer1);
  AIArtHandle b = Path(LayerGroup(sublayer));
  AILayerHandle layer2 = NewLayer();
  AIArtHandle c = Path(LayerGroup(layer2));
  const Arts expected{LayerGroup(layer1), a, LayerGroup(sublayer), b, LayerGroup(layer2), c};

  // The flag picks one of two walks, which must agree to the element. The fixture's TearDown sets
  // it back to 0 for the next test.
  for (uint8_t live : {0, 1}) {
    SCOPED_TRACE(int(live));
    gUseLiveArtTraversal = live;
    EXPECT_EQ(GetAllObjects(true), expected);
    EXPECT_EQ(GetAllObjects(false), (Arts{a, b, c}));
  }
}

TEST_F(TagHostTest, PaintOrderFollowsTheDocumentAndDropsLayerGroups) {
  AIArtHandle group = Group(LayerGroup());
  AIArtHandle inner = Path(group);
  AIArtHandle after = Path(LayerGroup());
  // The list names `after` twice and `inner` ahead of its group; the result holds each once, with
  // the parent first. Passing true gives the same order backwards.
  EXPECT_EQ(SortArtByPaintOrder({after, LayerGroup(), inner, group, after}, false), (Arts{group, inner, after}));
  EXPECT_EQ(SortArtByPaintOrder({after, inner, group}, true), (Arts{after, inner, group}));
  // Reordering keeps every object, once: what paint order drops follows in list order.
  EXPECT_EQ(PaintOrderFirst({after, inner, group}), (Arts{group, inner, after}));
  EXPECT_EQ(PaintOrderFirst({after, LayerGroup(), inner, after}), (Arts{inner, after, LayerGroup()}));
}

TEST_F(TagHostTest, RemoveLeavesKeepsTheTopmostListedObjects) {
  AIArtHandle group = Group(LayerGroup());
  AIArtHandle nested = Group(group);
  AIArtHandle deep = Path(nested);
  AIArtHandle apart = Path(LayerGroup());
  // `deep` goes because `group` is an ancestor two levels up, so looking at the direct parent
  // alone would not do. Its second mention changes nothing.
  EXPECT_EQ(RemoveLeaves2({deep, group, apart, deep}), (Arts{group, apart}));
  EXPECT_EQ(RemoveLeaves2({deep, nested}), Arts{nested});
  EXPECT_EQ(RemoveLeaves({deep, group}), std::set<ArtKey>{ArtCRC(group)});
}

TEST_F(TagHostTest, TreesAndLeaves) {
  AIArtHandle group = Group(LayerGroup());
  AIArtHandle nested = Group(group);
  AIArtHandle deep = Path(nested);
  AIArtHandle path = Path(group);
  AIArtHandle empty = Group(LayerGroup());
  EXPECT_EQ(GetArtTree(group), (Arts{group, nested, deep, path}));
  // Given a list, GetArtTree returns the leaves instead of the whole preorder; `deep` lies under
  // both listed groups and counts once.
  EXPECT_EQ(GetArtTree(Arts{group, nested}), (ArtSet{deep, path}));
  const ArtSet leafSet{deep, path};
  // FindLeaves is expected in the order an ArtSet iterates, which need not be document order.
  EXPECT_EQ(FindLeaves({group}), Arts(leafSet.begin(), leafSet.end()));
  EXPECT_EQ(FindGroups(group), (Arts{group, nested}));
  ArtList leaves;
  GetSubTree(group, leaves);
  // GetSubTree appends to the list, so the leaves of the first call stay. A group without children
  // is added as its own leaf.
  GetSubTree(empty, leaves);
  EXPECT_EQ(leaves, (Arts{deep, path, empty}));
  EXPECT_EQ(GetTopObject(nullptr), group);
  EXPECT_EQ(GetBottomObject(), empty);
}

TEST_F(TagHostTest, CompoundPathMembersMoveWithTheirCompoundPath) {
  AIArtHandle compound = NewArt(kCompoundPathArt, LayerGroup());
  AIArtHandle member = Path(compound);
  ArtList leaves;
  // Asked for a member of a compound path, FindSubTree adds nothing; the member is reached only
  // through the compound path itself.
  FindSubTree(member, leaves);
  EXPECT_TRUE(leaves.empty());
  FindSubTree(compound, leaves);
  EXPECT_EQ(leaves, Arts{member});
}

TEST_F(TagHostTest, TransformWithSubTreeTreatsAnEmptyGroupAsItsOwnLeaf) {
  EXPECT_FALSE(TransformWithSubTree(nullptr, AIRealMatrix{}));
  EXPECT_TRUE(TransformWithSubTree(Group(LayerGroup()), AIRealMatrix{2, 0, 0, 2, 0, 0}));
}

TEST_F(TagHostTest, TopFullySelectedObjectsReportWholeGroupsOnce) {
  AIArtHandle outer = Group(LayerGroup());
  AIArtHandle inner = Group(outer);
  AIArtHandle p1 = Path(inner);
  AIArtHandle p2 = Path(inner);
  AIArtHandle loose = Path(outer);
  AIArtHandle alone = Path(LayerGroup());
  EXPECT_EQ(GetTopFullySelectedObjects(), Arts{});

  SelectSubTree(p1);
  // `p2` is still unselected, so `inner` is not whole and `p1` stands for itself.
  EXPECT_EQ(GetTopFullySelectedObjects(), Arts{p1});
  SelectSubTree(p2);
  EXPECT_EQ(GetTopFullySelectedObjects(), Arts{inner});  // inner is whole, outer is not
  SelectSubTree(alone);
  EXPECT_EQ(GetTopFullySelectedObjects(), (Arts{inner, alone}));
  SelectSubTree(loose);
  // With `loose` selected nothing under `outer` is left out, so `outer` takes the place of
  // `inner`. It comes before `alone`, though it became whole later: the order is the document's,
  // not that of selecting.
  EXPECT_EQ(GetTopFullySelectedObjects(), (Arts{outer, alone}));
  EXPECT_EQ(GetAllSelectedObjects(false), (Arts{outer, inner, p1, p2, loose, alone}));
}

}  // namespace
