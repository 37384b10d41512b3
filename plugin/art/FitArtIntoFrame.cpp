/*
 * Fits art to a frame in two passes over one list of childless objects: the first scales them
 * about the centre of the whole art, the second moves them. Bounds are read before the scaling for
 * the factors and again after it for the move, so the order of these steps matters. No state
 * outlives a call.
 */
#include "FitArtIntoFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AITransformArt.h"
#include "ArtBounds.h"
#include "ArtTrees.h"
#include "FiniteGeometry.h"
#include "ScaleMatrices.h"

namespace {

constexpr int32_t kFitOptions = kTransformObjects | kTransformFillPatterns | kTransformStrokePatterns | kScaleLines;

int32_t TransformOptions(bool previewBounds) {
  return previewBounds ? kFitOptions : kFitOptions | kTransformFillGradients;
}

// |frame extent / art extent|; 1 where the art has no extent.
double AxisRatio(double frameExtent, double artExtent) {
  return artExtent == 0 ? 1 : std::fabs(frameExtent / artExtent);
}

// Frame 200 by 100 and art 100 by 100 give ratios 2 and 1: cover scales both axes by 2, fit inside
// by 1, stretch by 2 and 1. The ratio 1 of an axis without extent still takes part, so fit inside
// never enlarges a flat line.
std::pair<double, double> ScaleFactors(ai::PlaceMethod method, const AIDoubleRect& frame, const AIDoubleRect& art) {
  const double sx = AxisRatio(frame.left - frame.right, art.left - art.right);
  const double sy = AxisRatio(frame.top - frame.bottom, art.top - art.bottom);
  switch (method) {
    case ai::kPlaceCover: return {std::max(sx, sy), std::max(sx, sy)};
    case ai::kPlaceFitInside: return {std::min(sx, sy), std::min(sx, sy)};
    case ai::kPlaceStretch: return {sx, sy};
    default: return {1, 1};
  }
}

// The move along one axis that lines up the art with the frame: the near edges for place 0,
// the middles for 1, the far edges for 2, none for any other place.
double Offset(int place, double frameNear, double frameFar, double artNear, double artFar) {
  switch (place) {
    case 0: return frameNear - artNear;
    case 1: return (frameNear + frameFar) / 2 - (artNear + artFar) / 2;
    case 2: return frameFar - artFar;
    default: return 0;
  }
}

// Alignments count down the columns: 5 gives column 1 and row 2, which lines up the horizontal
// middles and the bottom edges. A value out of range becomes -1 on both axes, a zero move.
AIRealMatrix AlignmentMove(ai::PlaceAlignment alignment, const AIDoubleRect& frame, const AIDoubleRect& art) {
  const bool known = alignment >= ai::kAlignTopLeft && alignment <= ai::kAlignBottomRight;
  const int column = known ? alignment / 3 : -1;
  const int row = known ? alignment % 3 : -1;
  return CreateTranslationMatrix(Offset(column, frame.left, frame.right, art.left, art.right),
                                 Offset(row, frame.top, frame.bottom, art.top, art.bottom));
}

void TransformAll(const ArtList& leaves, const AIRealMatrix& matrix, double lineScale, int32_t options) {
  for (AIArtHandle leaf : leaves) TransformArtWithinLimit(leaf, matrix, lineScale, options);
}

}  // namespace

bool TransformArtForClipping(AIArtHandle art, const AIDoubleRect& frame, ai::PlaceMethod method,
                             ai::PlaceAlignment alignment, bool previewBounds) {
  const std::optional<AIDoubleRect> before = ReadArtBounds(art, previewBounds);
  if (!before) return false;
  const auto [sx, sy] = ScaleFactors(method, frame, *before);
  ArtList leaves;
  FindSubTree(art, leaves);
  const int32_t options = TransformOptions(previewBounds);
  // Strokes have a single width, so they scale by the geometric mean of the factors: 4 and 1 give
  // 2.
  TransformAll(leaves, CreateScaleMatrixWithStaticPoint(sx, sy, RectCenter(*before)), std::sqrt(std::fabs(sx * sy)),
               options);

  // Strokes need not grow by the same factors as the outlines, so bounds that include them are
  // measured anew rather than calculated.
  const std::optional<AIDoubleRect> after = ReadArtBounds(art, previewBounds);
  if (!after) return false;
  TransformAll(leaves, AlignmentMove(alignment, frame, *after), 1.0, options);
  return true;
}

bool TransformArtForClipping(AIArtHandle art, AIArtHandle frame, ai::PlaceMethod method, ai::PlaceAlignment alignment,
                             bool previewBounds) {
  const std::optional<AIDoubleRect> frameBounds = ReadArtBounds(frame, false);
  if (!frameBounds) return false;
  return TransformArtForClipping(art, *frameBounds, method, alignment, previewBounds);
}
