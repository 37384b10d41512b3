/*
 * Checks coordinates and stroke widths before they reach the host. The predicates work out where
 * art, a rectangle or an artboard would lie, and the wrappers pass that verdict to
 * RequireWithinLimit ahead of the host call. Values that can't be read count as nothing to check,
 * so unmeasurable art isn't refused for that reason.
 */
#include "FiniteGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "AIArt.h"
#include "AIPathStyle.h"
#include "AIShapeConstruction.h"
#include "AITransformArt.h"

namespace {

bool IsFiniteMatrix(const AIRealMatrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

// The comparison is exact: a matrix that differs by a rounding error counts as a change and gets
// the art measured.
bool IsIdentity(const AIRealMatrix& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
}

// The path's own stroke width; 0 for art without a path style.
double PathStrokeWidth(AIArtHandle art) {
  AIPathStyle style;
  // A stroke that is switched off counts as 0, whatever width its style still holds.
  if (sAIPathStyle->GetPathStyle(art, &style) != kNoErr || !style.strokeOn) return 0;
  return style.strokeWidth;
}

// The host's art transform, refused when it would scale the stroke width beyond the limit.
AIErr TransformWithStrokeWithinLimit(AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags) {
  // A stroke that doesn't grow stays within the limit.
  if ((flags & kScaleLines) != 0 && !(std::fabs(lineScale) <= 1))
    RequireWithinLimit(IsWithinLimit(lineScale * PathStrokeWidth(art)));
  // The negated test above also sends a NaN scale to the check, which a plain "greater than 1"
  // would let by. A scale of -2 on a stroke 3 wide is checked as -6.
  return sAITransformArt->TransformArt(art, &matrix, lineScale, flags);
}

// A board's properties that hold no rectangle (not read yet) have nothing to check.
bool KeepsBoardWithinLimit(const ai::ArtboardProperties& properties) {
  AIRealRect rect;
  if (properties.GetPosition(rect) == kNoErr && !IsWithinLimit(rect)) return false;
  AIRealPoint origin;
  // Both values follow one rule: only one that was read and lies outside the limit fails the
  // board.
  return properties.GetRulerOrigin(origin) != kNoErr || IsWithinLimit(origin);
}

}  // namespace

bool IsWithinLimit(const AIRealPoint& point) { return IsWithinLimit(point.h) && IsWithinLimit(point.v); }

bool IsWithinLimit(const AIRealRect& rect) {
  return IsWithinLimit(rect.left) && IsWithinLimit(rect.top) && IsWithinLimit(rect.right) && IsWithinLimit(rect.bottom);
}

std::optional<AIDoubleRect> ReadLimitBounds(AIArtHandle art) {
  AIDoubleRect bounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds | kDrawnGlyphBounds, &bounds) != kNoErr)
    return std::nullopt;
  return bounds;
}

bool KeepsArtWithinLimit(AIArtHandle art, const AIRealMatrix& matrix) {
  // This comes before measuring, because art without readable bounds is accepted below and would
  // otherwise let a NaN or infinite matrix through.
  if (!IsFiniteMatrix(matrix)) return false;
  const std::optional<AIDoubleRect> bounds = ReadLimitBounds(art);
  if (!bounds) return true;
  // Each corner moved as the host moves points.
  for (const double x : {bounds->left, bounds->right}) {
    // Four corners are enough: the matrix turns the bounds into a parallelogram, whose extreme
    // points are its corners.
    for (const double y : {bounds->top, bounds->bottom}) {
      // With a and d 2, b and c 0, tx 10 and ty 0, the corner (100, 50) is checked as (210, 100).
      if (!IsWithinLimit(AIRealPoint{matrix.a * x + matrix.c * y + matrix.tx, matrix.b * x + matrix.d * y + matrix.ty}))
        return false;
    }
  }
  return true;
}

bool IsArtWithinLimit(AIArtHandle art) { return KeepsArtWithinLimit(art, AIRealMatrix{}); }

// True for an empty list; stops at the first object outside the limit.
bool IsArtWithinLimit(const ArtList& arts) {
  return std::all_of(arts.begin(), arts.end(), [](AIArtHandle art) { return IsArtWithinLimit(art); });
}

// Looks only at the style of the object itself, not at strokes of art inside it.
bool IsStrokeWithinLimit(AIArtHandle art) { return IsWithinLimit(PathStrokeWidth(art)); }

AIErr TransformArtWithinLimit(AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags) {
  // The identity leaves the art where it lies: measuring it would lay its text out for nothing.
  if ((flags & kTransformObjects) != 0 && !IsIdentity(matrix)) RequireWithinLimit(KeepsArtWithinLimit(art, matrix));
  return TransformWithStrokeWithinLimit(art, matrix, lineScale, flags);
}

// Unlike TransformArtWithinLimit, this checks only that the matrix is finite and doesn't measure
// where the art lands, so a position outside the limit passes here.
AIErr TransformArtBeforeMove(AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags) {
  if ((flags & kTransformObjects) != 0) RequireWithinLimit(IsFiniteMatrix(matrix));
  return TransformWithStrokeWithinLimit(art, matrix, lineScale, flags);
}

AIErr NewRectWithinLimit(const AIRealRect& rect, bool reversed, AIArtHandle* art) {
  RequireWithinLimit(IsWithinLimit(rect));
  // The host takes top before left and bottom before right, unlike the order in which the
  // rectangle is checked.
  return sAIShapeConstruction->NewRect(rect.top, rect.left, rect.bottom, rect.right, reversed, art);
}

AIErr UpdateArtboardWithinLimit(ai::ArtboardList& list, int32_t index, const ai::ArtboardProperties& properties) {
  RequireWithinLimit(KeepsBoardWithinLimit(properties));
  return list.Update(index, properties);
}

// The index is passed on by reference, so the host can change the caller's value.
AIErr InsertArtboardWithinLimit(ai::ArtboardList& list, const ai::ArtboardProperties& properties, int32_t& index) {
  RequireWithinLimit(KeepsBoardWithinLimit(properties));
  return list.InsertArtboard(properties, index);
}
