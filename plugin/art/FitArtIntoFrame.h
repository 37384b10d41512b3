// Fitting art into a rectangle: scaling it by a placement method about its centre, then moving
// it to the rectangle by a placement alignment. The art's childless objects are transformed, so
// that groups keep no transform of their own; a member of a compound path is left alone.
#pragma once

#include "AITypes.h"
#include "PlaceOptions.h"

// With previewBounds the art is measured with its strokes and its fill gradients are left as
// they are. False when the art cannot be measured before or after the scaling; transforms that
// fail are passed over.
bool TransformArtForClipping(AIArtHandle art, const AIDoubleRect& frame, ai::PlaceMethod method,
                             ai::PlaceAlignment alignment, bool previewBounds);
// Fits into the geometric bounds of the frame object; false when those cannot be read.
bool TransformArtForClipping(AIArtHandle art, AIArtHandle frame, ai::PlaceMethod method, ai::PlaceAlignment alignment,
                             bool previewBounds);
