// Appearance reduced through the host's style parser, and compound paths that take the
// appearance of their last member, checked on the paint left on the art.
#include "art/Appearance.h"
#include "AIPathStyle.h"
#include "art/CompoundPaths.h"
#include "art_structure_fixture.h"

namespace {

// The document gives each test a contrast to work with: front has a fill only, back has fill and
// stroke, inner sits inside a group, and image is not a path. SetUp names PluginDocumentTest
// directly, so a SetUp in ArtStructureTest would not run for these tests.
class AppearanceTest : public ArtStructureTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "path", "name": "front", "rect": [0, 10, 10, 0], "fill": {"gray": 0.2}},
      {"type": "path", "name": "back", "rect": [5, 15, 15, 5], "fill": {"gray": 0.5}, "stroke": {"gray": 0},
       "strokeWidth": 3},
      {"type": "group", "name": "group", "children": [
        {"type": "path", "name": "inner", "rect": [0, 1, 1, 0], "fill": {"gray": 0.7}}]},
      {"type": "placed", "name": "image", "file": "x.png", "rect": [0, 10, 10, 0]}]}])");
  }

  // Looks the object up by name on every call, so it reads the paint as it stands after the latest
  // change. The check inside is not fatal: a failed read is reported and the style is still
  // returned.
  static AIPathStyle Paint(const char* name) {
    AIPathStyle style;
    EXPECT_EQ(sAIPathStyle->GetPathStyle(Named(name), &style), kNoErr);
    return style;
  }
};

TEST_F(AppearanceTest, ReduceKeepsOrDropsThePaintFields) {
  // back carries a fill and a stroke, so losing either one would break the comparison that
  // follows.
  const AIPathStyle before = Paint("back");
  EXPECT_TRUE(ReduceArtToBasicAppearance(Named("back"), true));
  EXPECT_EQ(Paint("back"), before);
  EXPECT_TRUE(ReduceArtToBasicAppearance(Named("back"), false));
  EXPECT_FALSE(Paint("back").fillOn);
  EXPECT_FALSE(Paint("back").strokeOn);
}

TEST_F(AppearanceTest, ReduceWithSubtreeStopsAtTheFirstMemberThatFails) {
  const AIPathStyle before = Paint("inner");
  EXPECT_TRUE(ReduceArtToBasicAppearanceWithSubtree(Named("group"), true));
  EXPECT_EQ(Paint("inner"), before);
  // The group comes first and has no paint fields to remove: the reduction stops there.
  EXPECT_FALSE(ReduceArtToBasicAppearanceWithSubtree(Named("group"), false));
  EXPECT_EQ(Paint("inner"), before);
  // back has no children, so this passes only if the walk also reduces the object it starts from.
  EXPECT_TRUE(ReduceArtToBasicAppearanceWithSubtree(Named("back"), false));
  EXPECT_FALSE(Paint("back").fillOn);
}

TEST_F(AppearanceTest, FailuresLeaveThePaintAlone) {
  const AIPathStyle before = Paint("back");
  for (const char* function : {"RemovePaintField", "CreateNewStyle", "ParseStyle"}) {
    // Drops the fault of the previous round, so that one function fails at a time.
    host::App().faults.Clear();
    Fail("AI Art Style Parser Suite", function);
    EXPECT_FALSE(ReduceArtToBasicAppearance(Named("back"), false)) << function;
    // A SetNoneStyle that succeeded would strip the paint and break the comparison below, so it is
    // called only under the faults that must make it fail.
    if (std::string(function) != "RemovePaintField") {
      EXPECT_FALSE(SetNoneStyle(Named("back"))) << function;
    }
    EXPECT_EQ(Paint("back"), before) << function;
  }
}

TEST_F(AppearanceTest, SetNoneStylePaintsNothing) {
  EXPECT_TRUE(SetNoneStyle(Named("back")));
  EXPECT_FALSE(Paint("back").fillOn);
  EXPECT_FALSE(Paint("back").strokeOn);
  EXPECT_FALSE(SetNoneStyle(nullptr));
  // Here the walk must get past the group and reach inner, unlike the reduction that removes paint
  // fields.
  EXPECT_TRUE(SetNoneStyleWithSubtree(Named("group")));
  EXPECT_FALSE(Paint("inner").fillOn);
}

TEST_F(AppearanceTest, CompoundPathTakesTheLastMembersAppearance) {
  // The list names back first, but the members keep their document order, front then back. The
  // last member is therefore back, whose stroke width of 3 is expected below, while front has no
  // stroke.
  const AIArtHandle compound = MakeCompoundPathArt(List({"back", "front"}));
  ASSERT_NE(compound, nullptr);
  EXPECT_EQ(Layer().substr(0, 17), "?(front back) gro");
  AIPathStyle style;
  ASSERT_EQ(sAIPathStyle->GetPathStyle(compound, &style), kNoErr);
  EXPECT_TRUE(style.evenOdd);
  EXPECT_EQ(style.fillColor, Paint("back").fillColor);
  EXPECT_EQ(style.strokeWidth, 3);
}

TEST_F(AppearanceTest, CompoundPathRefusesArtThatIsNoPath) {
  // Both refusals must leave the layer as it was, so one snapshot serves for the two calls.
  const std::string before = Layer();
  EXPECT_EQ(MakeCompoundPathArt(List({"front", "image"})), nullptr);
  EXPECT_EQ(MakeCompoundPathArt(List({"front", "inner"})), nullptr);  // different parents
  EXPECT_EQ(Layer(), before);
}

}  // namespace
