/*
 * Fits art to the container's frame as it stood before rotation, then turns it. Both boxes are
 * read before the art is touched, so a failed bounds query leaves it unchanged.
 */
#include "FitAndRotate.h"

#include "AccumulatedRotation.h"
#include "art/ArtBounds.h"
#include "art/FitArtIntoFrame.h"
#include "styles/ObjectAttributes.h"

bool FitAndRotate(AIArtHandle art, AIArtHandle container, bool autoRotate, double rotation, ai::PlaceMethod method,
                  ai::PlaceAlignment alignment, bool usePreviewBounds) {
  const double containerRotation = autoRotate ? ObjectAttributes(container).rotation.value_or(0) : 0;
  AIDoubleRect current;
  if (!GetArtVectorBounds({container}, current, usePreviewBounds, false)) return false;
  AIDoubleRect upright;
  if (!GetBoundsBeforeRotation(container, upright, usePreviewBounds)) return false;
  if (!TransformArtForClipping(art, upright, method, alignment, usePreviewBounds)) return false;
  const double angle = containerRotation + rotation;
  // A container rotation of 0.5 and a `rotation` of -0.5 cancel out: the art stays fitted.
  if (angle == 0) return true;
  return RotateAndUpdateDictionary(art, angle, RectCenter(current), usePreviewBounds);
}
