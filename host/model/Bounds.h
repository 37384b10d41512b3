// Bounds of art objects, optionally after a matrix.
#pragma once

#include <optional>

#include "Art.h"

namespace host {

// Visible bounds include half the stroke width of stroked paths; geometric bounds do not.
enum class BoundsKind { Visible, Geometric };

// Nullopt for an object without geometry: an empty group or compound path, a path without
// segments. A clip group is bounded by its clipping objects. Point text is bounded by its
// anchor until text layout measures it.
std::optional<AIRealRect> ArtBounds(const ArtObject& art, const AIRealMatrix& matrix, BoundsKind kind);

}  // namespace host
