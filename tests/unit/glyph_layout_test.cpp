// Glyph outlines follow the layout: each frame outlines the characters it shows, every glyph where
// the layout sets its character and in that character's face, size, scale and baseline shift.
// DejaVu Sans 12 pt: an ascent of 11.14, a descent of 2.83 and lines 14.4 apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host_fixture.h"
#include "model/Bounds.h"
#include "model/Geometry.h"
#include "model/text/GlyphOutlines.h"
#include "model/text/Layout.h"
#include "model/text/Story.h"

namespace {

// The box of a glyph's anchors.
AIRealRect Ink(const host::GlyphOutline& glyph) {
  AIRealRect ink{1e9, -1e9, -1e9, 1e9};
  for (const host::Contour& contour : glyph.contours)
    for (const host::Segment& segment : contour) {
      ink.left = std::min(ink.left, segment.anchor.h);
      ink.right = std::max(ink.right, segment.anchor.h);
      ink.top = std::max(ink.top, segment.anchor.v);
      ink.bottom = std::min(ink.bottom, segment.anchor.v);
    }
  return ink;
}

// The bounds of the glyphs' outlines taken by the matrix, found curve by curve.
std::optional<AIRealRect> OutlineBounds(const std::vector<host::GlyphOutline>& glyphs, const AIRealMatrix& m) {
  std::optional<AIRealRect> bounds;
  for (const host::GlyphOutline& glyph : glyphs)
    for (const host::Contour& contour : glyph.contours)
      for (size_t i = 0; i < contour.size(); ++i) {
        const host::Segment& from = contour[i];
        const host::Segment& to = contour[(i + 1) % contour.size()];
        host::Include(bounds, host::CubicBounds(host::Apply(m, from.anchor), host::Apply(m, from.out),
                                                host::Apply(m, to.in), host::Apply(m, to.anchor)));
      }
  return bounds;
}

class GlyphLayoutTest : public HostDocumentTest {
 protected:
  std::vector<host::GlyphOutline> Glyphs(const std::string& name) {
    return host::OutlineFrameGlyphs(*host::ObjectOf(Named(name)));
  }
  const StoryObject& StoryOf(const std::string& name) {
    return *host::ObjectOf(Named(name))->As<host::TextContent>().story;
  }
};

std::string Text(const std::string& text, const std::string& frame, const std::string& more = "") {
  return R"([{"art": [{"type": "text", "name": "a", "text": ")" + text + R"(", "frame": )" + frame + more + "}]}]";
}

TEST_F(GlyphLayoutTest, AFrameOutlinesOnlyTheLinesItShows) {
  // The first line needs 13.97 below the top, each further one 14.4 more.
  const struct {
    const char* frame;
    size_t glyphs;
  } cases[] = {{"[0, 100, 1000, 0]", 3}, {"[0, 100, 1000, 80]", 1}, {"[0, 100, 1000, 95]", 0}, {"[0, 100]", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Open(Text("a\\ra\\ra", c.frame));
    EXPECT_EQ(Glyphs("a").size(), c.glyphs);
  }
  // A thread: each frame outlines its own line, the third line is overset.
  Open(R"([{"art": [
    {"type": "text", "name": "a", "uuid": "f1", "text": "a\rb\rc", "frame": [0, 100, 50, 80]},
    {"type": "text", "name": "b", "threadAfter": "f1", "frame": [100, 100, 150, 80]}]}])");
  const auto first = Glyphs("a"), second = Glyphs("b");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_LT(Ink(first[0]).right, 50);
  EXPECT_GT(Ink(second[0]).left, 100);
}

// Every glyph lies in the box the layout gives its character: wrapped and justified area text,
// a frame path that is no rectangle, point text turned by its matrix, text on a path.
TEST_F(GlyphLayoutTest, GlyphsSitInTheBoxesTheLayoutGivesTheirCharacters) {
  const std::string triangle =
      R"(, "path": {"type": "path", "points": [[0, 100], [100, 100], [50, 0]], "closed": true})";
  const std::string documents[] = {
      Text("ab ab ab ab", "[0, 100, 60, 0]", R"(, "paragraphs": [{"justification": 3}])"),
      Text("ab ab ab ab ab ab", "[0, 100, 100, 0]", triangle),
      Text("ab\\rba", "[10, 50]", R"(, "matrix": [0, 1, -1, 0, 0, 0])"),
      R"([{"art": [{"type": "text", "name": "a", "text": "abba",
        "path": {"type": "path", "points": [[0, 0], [20, 20], [60, 20]]}}]}])",
  };
  for (const std::string& document : documents) {
    SCOPED_TRACE(document);
    Open(document);
    const StoryObject& story = StoryOf("a");
    const auto glyphs = Glyphs("a");
    size_t glyph = 0;
    for (int32_t position = 0; position < int32_t(story.text.size()); ++position) {
      const char16_t c = story.text[size_t(position)];
      const auto place = host::PlaceOf(story, position);
      if (c == u' ' || c == u'\r' || !place) continue;
      ASSERT_LT(glyph, glyphs.size());
      const AIRealRect ink = Ink(glyphs[glyph++]), box = place->box;
      EXPECT_TRUE(ink.left >= box.left - 0.01 && ink.right <= box.right + 0.01 && ink.top <= box.top + 0.01 &&
                  ink.bottom >= box.bottom - 0.01)
          << "character " << position;
    }
    EXPECT_EQ(glyph, glyphs.size());
  }
}

TEST_F(GlyphLayoutTest, GlyphsTakeTheirCharactersFaceSizeScaleAndShift) {
  Open(Text("o", "[0, 100]"));
  const AIRealRect plain = Ink(Glyphs("a").at(0));
  const struct {
    const char* features;
    double width;   // of the plain glyph's
    double height;  // of the plain glyph's
    double lift;    // of the lowest point, in points
  } cases[] = {
      {R"("size": 24)", 2, 2, 0},
      {R"("horizontalScale": 0.5)", 0.5, 1, 0},
      {R"("baselineShift": 5)", 1, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.features);
    Open(Text("o", "[0, 100]", R"(, "characters": [{"length": 1, )" + std::string(c.features) + "}]"));
    const AIRealRect ink = Ink(Glyphs("a").at(0));
    EXPECT_NEAR(ink.right - ink.left, c.width * (plain.right - plain.left), 1e-3);
    EXPECT_NEAR(ink.top - ink.bottom, c.height * (plain.top - plain.bottom), 1e-3);
    EXPECT_NEAR(ink.bottom - 100, c.lift + c.height * (plain.bottom - 100), 1e-3);
  }
  // Another face draws another glyph; an unknown font falls back to the default face.
  Open(Text("o", "[0, 100]", R"(, "characters": [{"length": 1, "font": "DejaVuSerif"}])"));
  const AIRealRect serif = Ink(Glyphs("a").at(0));
  EXPECT_GT(std::abs(serif.left - plain.left) + std::abs(serif.right - plain.right) + std::abs(serif.top - plain.top) +
                std::abs(serif.bottom - plain.bottom),
            0.05);
  Open(Text("o", "[0, 100]", R"(, "characters": [{"length": 1, "font": "NoSuchFont"}])"));
  const AIRealRect fallback = Ink(Glyphs("a").at(0));
  EXPECT_TRUE(fallback.left == plain.left && fallback.right == plain.right && fallback.top == plain.top);
}

// "T" and "o" are a kerned pair: the o tucks under the T's bar.
TEST_F(GlyphLayoutTest, NeighboursAreKerned) {
  Open(Text("To", "[0, 100]"));
  const auto glyphs = Glyphs("a");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_LT(Ink(glyphs[1]).left, Ink(glyphs[0]).right);
}

// Text bounded by the glyphs it draws reaches exactly as far as its outlines, whether its glyphs
// stand upright or are turned, by the text's own matrix, its path or the matrix it is measured by.
TEST_F(GlyphLayoutTest, TextBoundedByItsDrawnGlyphsReachesAsFarAsItsOutlines) {
  const char* const texts[] = {
      R"("text": "Wavy g", "frame": [10, 50], "characters": [{"length": 6, "size": 30, "horizontalScale": 3}])",
      R"("text": "Wavy g", "frame": [10, 50], "matrix": [0.8, 0.6, -0.6, 0.8, 5, 7])",
      R"("text": "Wide Wavy", "frame": [0, 100, 20, 0], "characters": [{"length": 9, "horizontalScale": 5}])",
      R"("text": "up", "characters": [{"length": 2, "size": 48}], "path": {"type": "path", "points": [[0, 10], [90, 60]]})",
  };
  const AIRealMatrix matrices[] = {{}, {-2, 0, 0, 0.5, 3, -4}, {0.6, -0.8, 0.8, 0.6, 0, 0}};
  for (const char* text : texts)
    for (const AIRealMatrix& m : matrices) {
      SCOPED_TRACE(std::string(text) + " measured by a matrix with b = " + std::to_string(m.b));
      Open(std::string(R"([{"art": [{"type": "text", "name": "a", )") + text + "}]}]");
      const ArtObject& frame = *host::ObjectOf(Named("a"));
      std::optional<AIRealRect> expected = host::ArtBounds(frame, m, host::BoundsKind::Geometric);
      ASSERT_TRUE(expected);
      const std::optional<AIRealRect> outlines = OutlineBounds(host::OutlineFrameGlyphs(frame), m);
      ASSERT_TRUE(outlines);
      host::Include(expected, *outlines);
      const std::optional<AIRealRect> drawn =
          host::ArtBounds(frame, m, host::BoundsKind::Geometric, host::TextReach::DrawnGlyphs);
      ASSERT_TRUE(drawn);
      EXPECT_NEAR(drawn->left, expected->left, 1e-9);
      EXPECT_NEAR(drawn->top, expected->top, 1e-9);
      EXPECT_NEAR(drawn->right, expected->right, 1e-9);
      EXPECT_NEAR(drawn->bottom, expected->bottom, 1e-9);
    }
}

}  // namespace
