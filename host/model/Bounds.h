// Bounds of art objects, optionally after a matrix.
#pragma once

#include <optional>

#include "Art.h"

namespace host {

// Visible bounds include half the stroke width of stroked paths; geometric bounds do not.
enum class BoundsKind { Visible, Geometric };

// How far text reaches: its frame (area text its frame, text on a path its path, point text the
// boxes of its laid-out glyphs), or its frame and the outlines of the glyphs it draws, wherever
// the layout sets them (an area text's glyphs may run out of their frame; overset ones are not
// drawn).
enum class TextReach { Frame, DrawnGlyphs };

// Nullopt for an object without geometry: an empty group or compound path, a path without
// segments. A clip group is bounded by its clipping objects. Point text is bounded by its
// anchor until text layout measures it.
std::optional<AIRealRect> ArtBounds(const ArtObject& art, const AIRealMatrix& matrix, BoundsKind kind,
                                    TextReach text = TextReach::Frame);

}  // namespace host
