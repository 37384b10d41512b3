#include "FiniteGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ArtBounds.h"

namespace {

bool IsFiniteMatrix(const AIRealMatrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

}  // namespace

bool IsFiniteRect(const AIRealRect& rect) {
  return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
         std::isfinite(rect.bottom) && std::isfinite(rect.right - rect.left) && std::isfinite(rect.top - rect.bottom);
}

bool KeepsArtFinite(AIArtHandle art, const AIRealMatrix& matrix) {
  if (!IsFiniteMatrix(matrix)) return false;
  const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, true);
  if (!bounds) return true;
  // The box around the four corners, each moved as the host moves points.
  AIRealRect moved{HUGE_VAL, -HUGE_VAL, -HUGE_VAL, HUGE_VAL};
  for (const double x : {bounds->left, bounds->right}) {
    for (const double y : {bounds->top, bounds->bottom}) {
      const double h = matrix.a * x + matrix.c * y + matrix.tx;
      const double v = matrix.b * x + matrix.d * y + matrix.ty;
      if (!std::isfinite(h) || !std::isfinite(v)) return false;
      moved = {std::min(moved.left, h), std::max(moved.top, v), std::max(moved.right, h), std::min(moved.bottom, v)};
    }
  }
  return IsFiniteRect(moved);
}
