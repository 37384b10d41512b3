// The walk order of the matching-art query and the layer list, and the selection semantics.
#include "host_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Two layers; the first holds a sublayer between its art, the second only a path.
const char* kTwoLayers = R"([
  {"name": "A", "art": [
    {"type": "path", "name": "a1", "rect": [0, 10, 10, 0]},
    {"type": "group", "name": "g", "children": [
      {"type": "path", "name": "g1", "rect": [0, 10, 10, 0]},
      {"type": "compound", "name": "c", "children": [{"type": "path", "name": "c1", "rect": [0, 1, 1, 0]}]}]},
    {"type": "layer", "name": "Sub", "art": [{"type": "text", "name": "s1", "frame": [5, 5]}]},
    {"type": "placed", "name": "a2", "file": "x.pdf", "rect": [0, 10, 10, 0]}]},
  {"name": "B", "art": [{"type": "path", "name": "b1", "rect": [0, 10, 10, 0]}]}
])";

// Adds nothing to the host fixture but a test suite name of its own. The second unnamed namespace
// below is the same one reopened, so its tests can use this class and Strings too.
class Enumeration : public HostDocumentTest {};

TEST_F(Enumeration, MatchingArtWalksLayersTopFirstEachGroupBeforeItsContent) {
  Open(kTwoLayers);
  EXPECT_EQ(Names(Match({-1, 0, 0})), (Strings{"A", "a1", "g", "g1", "c", "c1", "Sub", "s1", "a2", "B", "b1"}));
  // Given an art to start from, the query stays within that subtree and includes the art itself.
  EXPECT_EQ(Names(Match({-1, 0, 0}, Named("g"))), (Strings{"g", "g1", "c", "c1"}));
  // The compound c is not a path and drops out, yet the walk still goes into it and finds c1.
  EXPECT_EQ(Names(Match({kPathArt, 0, 0})), (Strings{"a1", "g1", "c1", "b1"}));
}

TEST_F(Enumeration, SortingInDocumentOrderFollowsTheWalkAfterChanges) {
  DocumentObject& document = Open(kTwoLayers);
  // Moves b1 out of the second layer into g, so the expected order is no longer the one the art
  // was created in.
  ASSERT_EQ(art_->ReorderArt(Named("b1"), kPlaceAbove, Named("g1")), kNoErr);
  std::vector<AIArtHandle> walk = Match({-1, 0, 0});
  std::vector<ArtObject*> shuffled;
  for (auto art = walk.rbegin(); art != walk.rend(); ++art) shuffled.push_back(host::ObjectOf(*art));
  // Exchanges a2 and c1, so the input is not simply the answer reversed and a sort that only
  // turned the list round would fail.
  std::swap(shuffled[1], shuffled[4]);
  document.SortInDocumentOrder(shuffled);
  std::vector<AIArtHandle> sorted;
  for (const ArtObject* art : shuffled) sorted.push_back(host::HandleOf<AIArtOpaque>(art));
  EXPECT_EQ(Names(sorted), (Strings{"A", "a1", "g", "b1", "g1", "c", "c1", "Sub", "s1", "a2", "B"}));
}

TEST_F(Enumeration, LayerWalksFollowTheLayerTree) {
  Open(kTwoLayers);
  Strings preOrder;
  AILayerHandle layer = nullptr;
  ASSERT_EQ(layer_->GetFirstLayer(&layer), kNoErr);
  // The same variable is input and output: each call replaces the layer with the next one, and
  // null after the last ends the loop.
  for (; layer != nullptr; layer_->GetNextPreorderLayer(layer, &layer)) {
    ai::UnicodeString title;
    layer_->GetLayerTitle(layer, &title);
    preOrder.push_back(title.as_UTF8());
  }
  EXPECT_EQ(preOrder, (Strings{"A", "Sub", "B"}));

  ai::UnicodeString title("Sub");
  AILayerHandle sub = nullptr, parent = nullptr, top = nullptr, next = nullptr;
  ASSERT_EQ(layer_->GetLayerByTitle(&title, &sub), kNoErr);
  layer_->GetLayerParent(sub, &parent);
  layer_->GetFirstLayer(&top);
  // Looks for a sibling only. Sub has none, so the answer is null although B follows it in the
  // pre-order walk.
  layer_->GetNextLayer(sub, &next);
  EXPECT_EQ(parent, top);
  EXPECT_EQ(next, nullptr);
  AIArtHandle group = nullptr, groupParent = nullptr;
  // Yields the group that stands for the layer itself and not its first content s1; otherwise the
  // parent below would not be A.
  art_->GetFirstArtOfLayer(sub, &group);
  art_->GetArtParent(group, &groupParent);
  EXPECT_EQ(NameOf(groupParent), "A");  // a sublayer's group sits among its parent's children
}

}  // namespace

namespace {

// G is wholly selected, H partly, E is an empty group selected by itself, r not at all.
const char* kSelection = R"([{"name": "L", "art": [
  {"type": "group", "name": "G", "children": [
    {"type": "path", "name": "p1", "rect": [0, 1, 1, 0], "selected": true},
    {"type": "path", "name": "p2", "rect": [0, 1, 1, 0], "selected": true}]},
  {"type": "group", "name": "H", "children": [
    {"type": "path", "name": "q1", "rect": [0, 1, 1, 0], "selected": true},
    {"type": "path", "name": "q2", "rect": [0, 1, 1, 0]}]},
  {"type": "group", "name": "E", "selected": true},
  {"type": "path", "name": "r", "rect": [0, 1, 1, 0]}]}])";

// The spec holds an art type, a mask of attributes and the value wanted under that mask. A mask of
// kArtSelected with value 0 therefore asks for art that is not selected.
struct SelectionCase {
  AIMatchingArtSpec spec;
  Strings found;
};

// H counts as selected because of q1 but not as fully selected because of q2, and r does the same
// to L. E has no children, so its own selection decides. No group is left for the unselected
// query, since G, H and E all count as selected.
TEST_F(Enumeration, SelectedIncludesAncestorsAndFullySelectedMeansTheWholeSubtree) {
  Open(kSelection);
  const SelectionCase cases[] = {
      {{-1, kArtSelected, kArtSelected}, {"L", "G", "p1", "p2", "H", "q1", "E"}},
      {{-1, kArtFullySelected, kArtFullySelected}, {"G", "p1", "p2", "q1", "E"}},
      {{kGroupArt, kArtSelected, 0}, {}},
      {{kPathArt, kArtSelected, 0}, {"q2", "r"}},
  };
  for (const SelectionCase& c : cases)
    EXPECT_EQ(Names(Match(c.spec)), c.found) << "mask " << c.spec.whichAttr << " value " << c.spec.attr;
}

TEST_F(Enumeration, SelectingAGroupSelectsItsSubtree) {
  Open(kSelection);
  ASSERT_EQ(art_->SetArtUserAttr(Named("H"), kArtSelected, kArtSelected), kNoErr);
  int32_t attr = 0;
  art_->GetArtUserAttr(Named("H"), kArtFullySelected, &attr);
  EXPECT_EQ(attr, kArtFullySelected);
  // r is the last unselected art once H is complete, so selecting it makes the layer L fully
  // selected as well.
  art_->SetArtUserAttr(Named("r"), kArtSelected, kArtSelected);
  EXPECT_EQ(Names(Match({-1, kArtFullySelected, kArtFullySelected})),
            (Strings{"L", "G", "p1", "p2", "H", "q1", "q2", "E", "r"}));
  ASSERT_EQ(matching_->DeselectAll(), kNoErr);
  // An empty result also covers E, which was selected by itself and has no children to clear it
  // through.
  EXPECT_EQ(Match({-1, kArtSelected, kArtSelected}).size(), 0u);
}

}  // namespace
