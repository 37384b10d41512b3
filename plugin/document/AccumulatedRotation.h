// Art that this plug-in turns keeps how far it has been turned, in radians, in its dictionary
// entry "BBAccumRotation" (read and written through the object-attributes record), so that new
// content can be fitted into its upright frame and then turned the same way.
#pragma once

#include "AITypes.h"

// The object's bounds as they were before its accumulated rotation: measured on a copy turned
// back about the centre of its bounds, the copy disposed of again. The document is left as it
// was. False for a null handle or when the bounds or the copy cannot be made.
bool GetBoundsBeforeRotation(AIArtHandle& art, AIDoubleRect& bounds, bool usePreviewBounds);

// Turns the object and its sub-tree by the angle (radians) about the centre and adds the angle to
// its record; a sum of exactly 0 removes the entry. False, the record untouched, for a null
// handle, bounds that cannot be read or a transform that fails.
bool RotateAndUpdateDictionary(AIArtHandle& art, double angle, AIRealPoint centre, bool usePreviewBounds);
// The same about the centre of the object's own bounds.
bool RotateAndUpdateDictionary(AIArtHandle& art, double angle, bool usePreviewBounds);
