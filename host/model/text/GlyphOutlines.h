// Glyph outlines from a real font (FreeType reads it), kerned and laid out on
// baselines: the shapes that outlined text is made of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Art.h"

namespace host {

using Contour = std::vector<Segment>;

// The closed contours of one glyph, in document coordinates (y up).
struct GlyphOutline {
  std::vector<Contour> contours;
};

// Where text goes: point text from its anchor, one baseline per line; area text inside its
// rectangle, the first baseline an ascent below the top, words wrapped at the right edge.
struct TextPlacement {
  bool area = false;
  AIRealPoint anchor;
  AIRealRect rect;
};

// The default text face at its default size, one outline per visible glyph in text order;
// nullopt when the font cannot be read.
std::optional<std::vector<GlyphOutline>> OutlineText(const std::u16string& text, const TextPlacement& placement);

}  // namespace host
