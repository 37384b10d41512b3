// Text laid out from the default font: neighbours kerned, area text wrapped at its right edge and
// showing only the lines that fit above its bottom edge; point text has no edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/text/GlyphOutlines.h"

namespace {

using host::GlyphOutline;
using host::TextPlacement;

// The lowest anchor among a glyph's contours.
double LowestPoint(const GlyphOutline& glyph) {
  double lowest = 1e9;
  for (const host::Contour& contour : glyph.contours)
    for (const host::Segment& segment : contour) lowest = std::min(lowest, segment.anchor.v);
  return lowest;
}

// The right-most (or left-most) anchor among a glyph's contours.
double Extreme(const GlyphOutline& glyph, bool rightMost) {
  double extreme = rightMost ? -1e9 : 1e9;
  for (const host::Contour& contour : glyph.contours)
    for (const host::Segment& segment : contour)
      extreme = rightMost ? std::max(extreme, segment.anchor.h) : std::min(extreme, segment.anchor.h);
  return extreme;
}

TextPlacement AreaDownTo(double bottom, double right = 1000) {
  TextPlacement placement;
  placement.area = true;
  placement.rect = {0, 100, right, bottom};  // left, top, right, bottom
  return placement;
}

TEST(GlyphLayout, AreaTextShowsOnlyTheLinesThatFit) {
  // 12 pt DejaVu Sans: ascent 11.1, descent 2.8, lines 14.4 apart; the first line needs 13.9.
  const struct {
    double bottom;
    size_t glyphs;
  } cases[] = {{0, 3}, {80, 1}, {95, 0}};
  for (const auto& c : cases) {
    const auto glyphs = host::OutlineText(u"a\ra\ra", AreaDownTo(c.bottom));
    ASSERT_TRUE(glyphs.has_value());
    EXPECT_EQ(glyphs->size(), c.glyphs) << "bottom " << c.bottom;
  }
  TextPlacement point;
  point.anchor = {0, 100};
  EXPECT_EQ(host::OutlineText(u"a\ra\ra", point)->size(), 3u);  // point text never overflows
}

TEST(GlyphLayout, AreaTextWrapsAWordThatWouldCrossTheRightEdge) {
  const auto glyphs = host::OutlineText(u"aa aa", AreaDownTo(0, 20));
  ASSERT_TRUE(glyphs.has_value());
  ASSERT_EQ(glyphs->size(), 4u);
  EXPECT_GT(LowestPoint((*glyphs)[1]), 85);  // first line: baseline 88.9
  EXPECT_LT(LowestPoint((*glyphs)[2]), 75);  // second line: baseline 74.5
  EXPECT_TRUE(host::OutlineText(u"aa aa", AreaDownTo(80, 20))->size() == 2u);  // the wrapped word overflows
}

// "T" and "o" are a kerned pair: the o tucks under the T's bar.
TEST(GlyphLayout, NeighboursAreKerned) {
  TextPlacement point;
  point.anchor = {0, 100};
  const auto glyphs = host::OutlineText(u"To", point);
  ASSERT_TRUE(glyphs.has_value());
  ASSERT_EQ(glyphs->size(), 2u);
  EXPECT_LT(Extreme((*glyphs)[1], false), Extreme((*glyphs)[0], true));
}

}  // namespace
