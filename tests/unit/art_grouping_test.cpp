// Grouping, ungrouping and the group queries, checked on the resulting art tree.
#include <vector>

#include "art/ArtGrouping.h"
#include "art/CompoundPaths.h"
#include "art/Ungrouping.h"
#include "art_structure_fixture.h"

namespace {

// Works on the shared document: a, b, trio, clip, clip3, pdf and image lie in the first layer,
// other in the second. The expected texts below spell out that tree, so changing it breaks them.
class ArtGroupingTest : public ArtStructureTest {};

// An empty result is the refusal. Several objects pass when they share one group or all lie
// directly in layers; a lone object passes whatever its parent.
TEST_F(ArtGroupingTest, ProcessingKeepsEnumerationOrderAndRefusesMixedParents) {
  struct Case {
    std::vector<const char*> listed;
    std::vector<const char*> expected;
  };
  const Case cases[] = {
      {{"b", "a", "b"}, {"a", "b"}},     // duplicates once, enumeration order
      {{"a", "other"}, {"a", "other"}},  // both directly in layers, of different layers
      {{"p3", "p1"}, {"p1", "p3"}},      // the same group
      {{"a", "p1"}, {}},                 // a layer and a group
      {{"p1", "c1"}, {}},                // two groups
      {{"c1"}, {"c1"}},                  // fewer than two: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessArtForGrouping(List(c.listed)), List(c.expected)) << c.listed.front();
}

TEST_F(ArtGroupingTest, GroupArtPutsTheGroupAboveTheFirstInEnumerationOrder) {
  // Listed as p3, p1, p2, yet grouped in the tree's own order. The new group has no name, so it
  // reads as "?".
  const AIArtHandle group = GroupArt(List({"p3", "p1", "p2"}));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Tree(Named("trio")), "trio(?(p1 p2 p3))");
}

TEST_F(ArtGroupingTest, GroupArtRefusesWhatMayNotBeCombined) {
  const std::string before = Layer();
  EXPECT_EQ(GroupArt(List({"a", "a"})), nullptr);
  EXPECT_EQ(GroupArt(List({"a", "p1"})), nullptr);
  EXPECT_EQ(Layer(), before);
}

TEST_F(ArtGroupingTest, SimpleGroupArtGroupsAsListed) {
  EXPECT_EQ(SimpleGroupArt({}), nullptr);
  EXPECT_EQ(SimpleGroupArt(List({"a"})), Named("a"));
  // Unlike GroupArt, the listed order b, a becomes the stacking order. The eight characters
  // compared end at the first letter of trio.
  ASSERT_NE(SimpleGroupArt(List({"b", "a"})), nullptr);
  EXPECT_EQ(Layer().substr(0, 8), "?(b a) t");
}

TEST_F(ArtGroupingTest, UngroupCopiesChildrenInPlaceAndDisposesTheGroup) {
  const AIArtHandle trio = Named("trio");
  ArtList copies;
  // The children are duplicated before the group goes, so handles to the old p1, p2 and p3 must
  // not be used afterwards; the copies are reached through the list.
  ASSERT_TRUE(UngroupArt(trio, copies));
  EXPECT_FALSE(Alive(trio));
  EXPECT_EQ(Layer().substr(0, 14), "a b p1 p2 p3 c");
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(Tree(copies.front()), "p1");
}

TEST_F(ArtGroupingTest, UngroupSingleFormNamesTheOnlyCopy) {
  // Starts out non-null, so the null below proves that the call clears it when three copies leave
  // no single one to name.
  AIArtHandle copy = Named("a");
  ASSERT_TRUE(UngroupArt(Named("trio"), copy));
  EXPECT_EQ(copy, nullptr);
  ASSERT_TRUE(UngroupArt(Named("pdf"), copy));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Tree(copy), "inner!(m* e1)");
}

TEST_F(ArtGroupingTest, UngroupOfAPathDisposesNothing) {
  EXPECT_FALSE(UngroupArt(Named("a")));
  EXPECT_TRUE(Alive(Named("a")));
}

TEST_F(ArtGroupingTest, UngroupKeepsTheGroupWhenACopyFails) {
  // Lets the first copy through and refuses the second, so an unchanged layer also proves that the
  // copy already made was taken out again.
  host::App().faults.Add({"AI Art Suite", "DuplicateArt", kCantHappenErr, 1});
  const std::string before = Layer();
  EXPECT_FALSE(UngroupArt(Named("trio")));
  EXPECT_EQ(Layer(), before);
}

TEST_F(ArtGroupingTest, GroupQueries) {
  EXPECT_EQ(GetGroupObjects(Named("trio")), List({"p1", "p2", "p3"}));
  EXPECT_EQ(GetGroupSize(Named("trio")), 3);
  EXPECT_EQ(GetGroupSize(Named("a")), 0);
  // Without siblings the two queries differ: the size falls back to 0, while the object list keeps
  // the first child it had already reached.
  Fail("AI Art Suite", "GetArtSibling");
  EXPECT_EQ(GetGroupSize(Named("trio")), 0);
  EXPECT_EQ(GetGroupObjects(Named("trio")), List({"p1"}));
}

TEST_F(ArtGroupingTest, TypeFilterLooksAtWholeTrees) {
  const ArtList listed = List({"a", "trio", "image", "pdf"});
  EXPECT_EQ(FilterArtByType(listed, kPathTypes), List({"a", "trio", "pdf"}));
  // trio drops out because the group itself is not of a listed type, though its children are
  // paths.
  EXPECT_EQ(FilterArtByType(listed, {kPathArt}), List({"a"}));
  EXPECT_EQ(FilterArtByType(listed, {}), ArtList{});
}

TEST_F(ArtGroupingTest, ObjectsFullyInsideRect) {
  const ArtList listed = List({"a", "b", "trio", "p1"});
  // Edges are left, top, right, bottom, and touching them counts as inside. b reaches up to 15,
  // above 12, and trio runs right to 150, past 120.
  EXPECT_EQ(GetObjectsFullyInsideRect(listed, {0, 12, 120, 0}), List({"a", "p1"}));
}

TEST_F(ArtGroupingTest, InsertionPointSkipsPlacesACompoundPathCannotGo) {
  // Nothing goes above a layer's group among the layers: the path is the first allowed place.
  AIArtHandle layerGroup = nullptr;
  sAIArt->GetArtParent(Named("a"), &layerGroup);
  EXPECT_EQ(FindInsertionPoint({layerGroup, Named("a")}), Named("a"));
  EXPECT_EQ(FindInsertionPoint(Named("b"), {layerGroup, Named("a")}), Named("a"));
}

TEST_F(ArtGroupingTest, CopyToCompoundPath) {
  const AIArtHandle compound = CopyToCompoundPath(Named("trio"));
  ASSERT_NE(compound, nullptr);
  // The compound path goes to the front of the layer with the children reversed, and trio stays as
  // it was.
  EXPECT_EQ(Layer().substr(0, 16), "?(p3 p2 p1) a b ");
  EXPECT_EQ(Tree(Named("trio")), "trio(p1 p2 p3)");
  const AIArtHandle copy = CopyToCompoundPath(Named("b"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Layer().substr(0, 20), "?(p3 p2 p1) a b b tr");
  EXPECT_EQ(CopyToCompoundPath(Named("image")), nullptr);
  EXPECT_EQ(CopyToCompoundPath(nullptr), nullptr);
}

}  // namespace
