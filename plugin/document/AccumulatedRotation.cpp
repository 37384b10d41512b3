/*
 * Turns art while keeping a running total of its rotation in the object's own attributes, and uses
 * that total to find the bounds the art would have unrotated. Both paths turn about a fixed
 * centre, by default the middle of the current bounds. Angles are in radians.
 */
#include "AccumulatedRotation.h"

#include <optional>

#include "AIArt.h"
#include "AIRealMath.h"
#include "art/ArtBounds.h"
#include "art/ArtTransforms.h"
#include "art/ScaleMatrices.h"
#include "styles/ObjectAttributes.h"

namespace {

// Art without a record counts as unrotated.
double RecordedRotation(AIArtHandle art) { return ObjectAttributes(art).rotation.value_or(0); }

// Only the rotation is set in the record that is added.
void RecordRotation(AIArtHandle& art, double radians) {
  ObjectAttributes record;
  record.rotation = radians;
  record.AddToObject(art);
}

AIRealMatrix RotationAbout(double angle, AIRealPoint centre) {
  AIRealMatrix rotation;
  sAIRealMath->SetRotationMatrix(&rotation, angle);
  return SetStaticPoint(rotation, centre);
}

// The bounds of a copy of the art turned by the matrix; the copy never stays in the document.
std::optional<AIDoubleRect> TurnedCopyBounds(AIArtHandle art, const AIRealMatrix& turn, bool usePreviewBounds) {
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(art, kPlaceAbove, art, &copy) != kNoErr || copy == nullptr) return std::nullopt;
  std::optional<AIDoubleRect> bounds;
  if (TransformWithSubTree(copy, turn)) bounds = ReadArtBounds(copy, usePreviewBounds);
  // Reached also when the transform or the reading failed, so no path leaves the copy behind.
  sAIArt->DisposeArt(copy);
  return bounds;
}

}  // namespace

// On false, bounds keeps the caller's value.
bool GetBoundsBeforeRotation(AIArtHandle& art, AIDoubleRect& bounds, bool usePreviewBounds) {
  if (art == nullptr) return false;
  const double rotation = RecordedRotation(art);
  const std::optional<AIDoubleRect> current = ReadArtBounds(art, usePreviewBounds);
  if (!current) return false;
  if (rotation == 0) {
    bounds = *current;
    return true;
  }
  // A recorded 0.5 turns the copy by -0.5; the art itself isn't moved.
  const std::optional<AIDoubleRect> upright =
      TurnedCopyBounds(art, RotationAbout(-rotation, RectCenter(*current)), usePreviewBounds);
  if (!upright) return false;
  bounds = *upright;
  return true;
}

bool RotateAndUpdateDictionary(AIArtHandle& art, double angle, AIRealPoint centre, bool usePreviewBounds) {
  if (art == nullptr) return false;
  const double rotation = RecordedRotation(art);
  if (!ReadArtBounds(art, usePreviewBounds)) return false;
  if (!TransformWithSubTree(art, RotationAbout(angle, centre))) return false;
  // Written only after the turn succeeded, so the total matches the art: 0.5 recorded and a turn
  // of 0.25 give 0.75.
  RecordRotation(art, rotation + angle);
  return true;
}

bool RotateAndUpdateDictionary(AIArtHandle& art, double angle, bool usePreviewBounds) {
  if (art == nullptr) return false;
  const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, usePreviewBounds);
  if (!bounds) return false;
  return RotateAndUpdateDictionary(art, angle, RectCenter(*bounds), usePreviewBounds);
}
