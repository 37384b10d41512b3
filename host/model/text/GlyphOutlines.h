// Glyph outlines of laid-out text: the shapes that outlined and drawn text are made of, each glyph
// from its characters' face at their size and horizontal scale, where the story's layout sets it.
#pragma once

#include <vector>

#include "model/Art.h"

namespace host {

using Contour = std::vector<Segment>;

// The closed contours of one glyph, in document coordinates (y up), and the story position of
// the character it shows (the first of its cluster).
struct GlyphOutline {
  std::vector<Contour> contours;
  int32_t character = 0;
};

// The glyphs of the characters the frame shows, in story order; glyphs without contours (spaces)
// are left out, and so is everything overset.
std::vector<GlyphOutline> OutlineFrameGlyphs(const ArtObject& frame);

}  // namespace host
