/*
 * Both functions collect the leaves through FindSubTree before changing any, then transform them
 * one by one; a failure midway leaves the earlier leaves transformed.
 */
#include "ArtTransforms.h"

#include <cmath>

#include "AITransformArt.h"
#include "ArtTrees.h"
#include "FiniteGeometry.h"

namespace {

constexpr int32_t kLeafTransformOptions =
    kTransformObjects | kTransformFillPatterns | kTransformStrokePatterns | kScaleLines;

ArtList LeavesToTransform(AIArtHandle art) {
  ArtList leaves;
  FindSubTree(art, leaves);
  return leaves;
}

}  // namespace

void MoveWithSubTree(AIArtHandle art, double dx, double dy) {
  if (art == nullptr) return;
  const AIRealMatrix translation{1, 0, 0, 1, dx, dy};
  for (AIArtHandle leaf : LeavesToTransform(art))
    TransformArtWithinLimit(leaf, translation, 1.0, kLeafTransformOptions);
}

bool TransformWithSubTree(AIArtHandle art, AIRealMatrix matrix) {
  if (art == nullptr) return false;
  // A quarter turn (0, 1, -1, 0) gives sqrt(|0 + 1|) = 1; doubling both axes gives sqrt(4) = 2.
  const AIReal lineScale = std::sqrt(std::fabs(matrix.a * matrix.d - matrix.b * matrix.c));
  for (AIArtHandle leaf : LeavesToTransform(art)) {
    if (TransformArtWithinLimit(leaf, matrix, lineScale, kLeafTransformOptions) != kNoErr) return false;
  }
  // Also reached when no leaf was collected.
  return true;
}
