// Converting art to plain paths and copying converted art into a group, checked on the tree and
// the geometry left behind.
#include <optional>

#include "art/PathConversion.h"
#include "art_structure_fixture.h"

namespace {

class PathConversionTest : public ArtStructureTest {
 protected:
  static AIRealRect Bounds(AIArtHandle art) {
    AIRealRect bounds;
    EXPECT_EQ(sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &bounds), kNoErr);
    return bounds;
  }
};

TEST_F(PathConversionTest, PlacedArtBecomesARectangleOfItsBounds) {
  AIArtHandle art = Named("image");
  ASSERT_TRUE(ConvertToPath(art));
  EXPECT_FALSE(Alive(Named("image")));
  int16_t type = kUnknownArt;
  ASSERT_EQ(sAIArt->GetArtType(art, &type), kNoErr);
  EXPECT_EQ(type, kPathArt);
  EXPECT_TRUE(Bounds(art) == (AIRealRect{0, 10, 10, 0}));
  EXPECT_EQ(Layer().substr(Layer().size() - 2), " ?");  // where the image was, at the bottom
}

// A clip group gives up its masks: nested ones inside a group, its own when it is the art itself.
TEST_F(PathConversionTest, ClipGroupsGiveUpTheirMasks) {
  struct Case {
    const char* name;
    const char* tree;
    std::optional<AIRealRect> bounds;
  };
  const Case cases[] = {
      {"pdf", "pdf(m)", std::nullopt},
      {"clip", "mask", AIRealRect{0, 50, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AIArtHandle original = Named(c.name);
    AIArtHandle art = original;
    ASSERT_TRUE(ConvertToPath(art));
    EXPECT_FALSE(Alive(original));
    EXPECT_EQ(Tree(art), c.tree);
    if (c.bounds) {
      EXPECT_TRUE(Bounds(art) == *c.bounds);
    }
  }
}

TEST_F(PathConversionTest, NothingChangesWhenTheCopyFails) {
  Fail("AI Art Suite", "DuplicateArt");
  const std::string before = Layer();
  AIArtHandle art = Named("image");
  EXPECT_FALSE(ConvertToPath(art));
  EXPECT_EQ(art, Named("image"));
  EXPECT_EQ(Layer(), before);
}

TEST_F(PathConversionTest, CopyToGroupHoldsConvertedCopiesOnTop) {
  const AIArtHandle group = CopyToGroup(List({"image", "a"}));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Layer().substr(0, 12), "?(a ?) a b t");
  EXPECT_TRUE(Alive(Named("image")));
}

TEST_F(PathConversionTest, CopyToGroupLeavesNoEmptyGroup) {
  const std::string before = Layer();
  EXPECT_EQ(CopyToGroup({}), nullptr);
  EXPECT_EQ(Layer(), before);
  Fail("AI Art Suite", "DuplicateArt");
  EXPECT_EQ(CopyToGroup(List({"a"})), nullptr);
  EXPECT_EQ(Layer(), before);
}

// Text frames in place of the structure fixture: area text, point text and a path in a group,
// and text on a path alone. The frame paths are named, so that their copies are recognised.
class TextConversionTest : public ArtStructureTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "group", "name": "g", "children": [
        {"type": "text", "name": "area", "text": "Area", "frame": [0, 50, 40, 0],
         "path": {"type": "path", "name": "shape", "points": [[0, 0], [20, 50], [40, 0]], "closed": true,
                  "fill": {"gray": 0.5}, "stroke": {"gray": 0}}},
        {"type": "text", "name": "point", "text": "Hi", "frame": [5, 5]},
        {"type": "path", "name": "p", "rect": [0, 10, 10, 0]}]},
      {"type": "text", "name": "along", "text": "On", "path": {"type": "path", "name": "curve", "points": [[0, 0], [30, 10]]}}
    ]}])");
  }

  static const host::PathContent& FramePathOf(const char* frame) {
    return host::ObjectOf(Named(frame))->As<host::TextContent>().path->As<host::PathContent>();
  }
};

TEST_F(TextConversionTest, AreaTextBecomesACopyOfItsFramePathAndPointTextStays) {
  const AIArtHandle group = Named("g");
  const host::PathContent& framePath = FramePathOf("area");
  AIArtHandle art = group;
  ASSERT_TRUE(ConvertToPath(art));
  EXPECT_FALSE(Alive(group));
  EXPECT_EQ(Tree(art), "g(shape point p)");
  const host::PathContent& copy = host::ObjectOf(Named("shape"))->As<host::PathContent>();
  EXPECT_EQ(copy.segments, framePath.segments);
  using Space = host::Color::Space;
  EXPECT_EQ(copy.style.fill.space, Space::None) << "reduced: its fill and stroke are gone";
  EXPECT_EQ(copy.style.stroke.space, Space::None);
  EXPECT_EQ(framePath.style.fill.space, Space::Gray) << "the frame path itself is untouched";
}

TEST_F(TextConversionTest, TextOnAPathAloneIsReplacedByItsPath) {
  AIArtHandle art = Named("along");
  ASSERT_TRUE(ConvertToPath(art));
  EXPECT_EQ(art, Named("curve"));
  EXPECT_EQ(Layer(), "g(area point p) curve");
}

}  // namespace
