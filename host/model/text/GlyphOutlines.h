// Glyph outlines of laid-out text: the shapes that outlined and drawn text are made of, each glyph
// from its characters' face at their size and horizontal scale, where the story's layout sets it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Art.h"

namespace host {

using Contour = std::vector<Segment>;

struct Face;

// A glyph a frame draws: its face and glyph, the matrix that takes its font units to the document,
// and the story position of the character it shows (the first of its cluster).
struct DrawnGlyph {
  const Face* face = nullptr;
  uint32_t id = 0;
  AIRealMatrix matrix;
  int32_t character = 0;
};

// The glyphs of the characters the frame shows, in story order, spaces included; everything
// overset is left out.
std::vector<DrawnGlyph> FrameGlyphs(const ArtObject& frame);

// The closed contours of the glyph, its font units taken by the matrix; none for a glyph without
// (a space).
std::vector<Contour> GlyphContours(const Face& face, uint32_t id, const AIRealMatrix& matrix);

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
