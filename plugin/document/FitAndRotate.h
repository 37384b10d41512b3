// Fitting content into a container that may have been turned: the content is fitted into the
// container's upright frame and then turned with it.
#pragma once

#include "AITypes.h"
#include "PlaceOptions.h"

// Scales and moves the art into the container's bounds before its accumulated rotation (by
// method and alignment), then turns it about the centre of the container's current bounds by
// `rotation` (radians) plus, with autoRotate, the container's accumulated rotation; the art's own
// record grows by that angle. False at the first step that fails; the art may then already be
// fitted.
bool FitAndRotate(AIArtHandle art, AIArtHandle container, bool autoRotate, double rotation, ai::PlaceMethod method,
                  ai::PlaceAlignment alignment, bool usePreviewBounds);
