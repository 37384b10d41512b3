#include "ScaleMatrices.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "AIRealMath.h"
#include "ArtBounds.h"

// A real-math call that fails leaves its result as it was initialised: the identity, or the
// matrix or point it was given, so every answer stays defined.
namespace {

AIRealMatrix Then(const AIRealMatrix& first, const AIRealMatrix& second) {
  AIRealMatrix result = first;
  sAIRealMath->ConcatMatrices(&first, &second, &result);
  return result;
}

// Target extent over source extent, per axis, as absolute values; nullopt when an extent is 0.
std::optional<std::pair<double, double>> AxisRatios(const AIDoubleRect& source, const AIDoubleRect& target) {
  const double sourceWidth = source.left - source.right, sourceHeight = source.top - source.bottom;
  const double targetWidth = target.left - target.right, targetHeight = target.top - target.bottom;
  if (sourceWidth == 0 || sourceHeight == 0 || targetWidth == 0 || targetHeight == 0) return std::nullopt;
  return std::pair{std::fabs(targetWidth / sourceWidth), std::fabs(targetHeight / sourceHeight)};
}

// Scales about `from`, then moves `from` onto `to`.
AIRealMatrix ScaleAndMove(double sx, double sy, AIRealPoint from, AIRealPoint to) {
  return Then(CreateScaleMatrixWithStaticPoint(sx, sy, from), CreateTranslationMatrix(to.h - from.h, to.v - from.v));
}

}  // namespace

AIRealMatrix CreateScaleMatrixWithStaticPoint(double sx, double sy, AIRealPoint point) {
  AIRealMatrix scale;
  sAIRealMath->SetScaleMatrix(&scale, sx, sy);
  return SetStaticPoint(scale, point);
}

AIRealMatrix SetStaticPoint(AIRealMatrix matrix, AIRealPoint point) {
  AIRealPoint moved = point;
  sAIRealMath->TransformPoint(&matrix, &point, &moved);
  return Then(matrix, CreateTranslationMatrix(point.h - moved.h, point.v - moved.v));
}

AIRealMatrix CreateTranslationMatrix(double dx, double dy) {
  AIRealMatrix translation;
  sAIRealMath->SetTranslationMatrix(&translation, dx, dy);
  return translation;
}

AIRealMatrix CreateScaleMatrixFromBounds(const AIDoubleRect& source, const AIDoubleRect& target) {
  const auto ratios = AxisRatios(source, target);
  if (!ratios) return {};
  return ScaleAndMove(ratios->first, ratios->second, {source.left, source.top}, {target.left, target.top});
}

AIRealMatrix CreateProportionalScaleMatrixFromBounds(const AIDoubleRect& source, const AIDoubleRect& target) {
  const auto ratios = AxisRatios(source, target);
  if (!ratios) return {};
  const double factor = std::min(ratios->first, ratios->second);
  return ScaleAndMove(factor, factor, RectCenter(source), RectCenter(target));
}
