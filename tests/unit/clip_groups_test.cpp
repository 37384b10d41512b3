// Making and taking apart clip groups, checked on the resulting art tree.
#include "art/ClipGroups.h"
#include "art_structure_fixture.h"

namespace {

// In the tree text "!" follows the name of a clipped group, "*" follows the clipping object and
// "?" stands for a default name.
class ClipGroupsTest : public ArtStructureTest {
 protected:
  // A new group holding the named object alone.
  static AIArtHandle SimpleGroupArtOf(const char* name) {
    AIArtHandle group = nullptr;
    // The group is made right above the object before the object moves in, so it takes over the
    // object's place in the stack.
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAbove, Named(name), &group), kNoErr);
    EXPECT_EQ(sAIArt->ReorderArt(Named(name), kPlaceInsideOnTop, group), kNoErr);
    return group;
  }
};

TEST_F(ClipGroupsTest, CreateClipGroupMasksTheContentWithTheClippingObject) {
  const AIArtHandle group = CreateClipGroup(Named("b"), Named("a"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Layer().substr(0, 12), "?!(a* b) tri");
}

TEST_F(ClipGroupsTest, RemoveClippingMask) {
  struct Case {
    const char* art;
    const char* result;  // the tree of what is returned; empty for null
    const char* layerStart;
  };
  // A group left with one child is dissolved, while clip3 still has d1 and d2 without its mask and
  // stays a group, no longer marked "!".
  const Case cases[] = {
      {"a", "a", "a b trio"},                         // not a group: itself
      {"trio", "", "a b trio(p1 p2 p3) clip"},        // not clipped
      {"clip", "c1", "a b trio(p1 p2 p3) c1 clip3"},  // two children: a copy where the group was
      {"clip3", "clip3(d1 d2)", "a b trio(p1 p2 p3) clip!(mask* c1) clip3(d1 d2) pdf"},
  };
  for (const Case& c : cases) {
    // Removing a mask changes the document, so each case starts from a fresh one.
    TearDown();
    SetUp();
    const AIArtHandle result = RemoveClippingMask(Named(c.art));
    EXPECT_EQ(result == nullptr ? "" : Tree(result), c.result) << c.art;
    EXPECT_EQ(Layer().substr(0, std::string(c.layerStart).size()), c.layerStart) << c.art;
  }
  EXPECT_EQ(RemoveClippingMask(nullptr), nullptr);
}

TEST_F(ClipGroupsTest, RemoveClippingMaskKeepsTheGroupWhenTheCopyFails) {
  Fail("AI Art Suite", "DuplicateArt");
  const AIArtHandle clip = Named("clip");
  EXPECT_EQ(RemoveClippingMask(clip), nullptr);
  ASSERT_TRUE(Alive(clip));
  // The mask is already gone when the copy fails, but the content survives in its group, which is
  // still marked as clipped.
  EXPECT_EQ(Tree(clip), "clip!(c1)");
}

TEST_F(ClipGroupsTest, RemovePDFClippingFreesTheContent) {
  const AIArtHandle freed = RemovePDFClipping(Named("pdf"));
  ASSERT_NE(freed, nullptr);
  EXPECT_EQ(Tree(freed), "e1");
  EXPECT_EQ(Layer().substr(Layer().size() - 8), "e1 image");
}

// A null result doesn't mean that nothing changed: the group is gone and its child stands in its
// place.
TEST_F(ClipGroupsTest, RemovePDFClippingOfAPlainChildLeavesTheCopy) {
  const AIArtHandle group = SimpleGroupArtOf("a");
  EXPECT_EQ(RemovePDFClipping(group), nullptr);
  EXPECT_EQ(Layer().substr(0, 4), "a b ");
  EXPECT_FALSE(Alive(group));
}

TEST_F(ClipGroupsTest, RemovePDFClippingRefusesSeveralChildren) {
  EXPECT_EQ(RemovePDFClipping(Named("trio")), nullptr);
  EXPECT_TRUE(Alive(Named("trio")));
  EXPECT_EQ(RemovePDFClipping(nullptr), nullptr);
}

}  // namespace
