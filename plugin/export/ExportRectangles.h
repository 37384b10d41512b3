// Rectangles of the document that the export works with: a rectangle path on top of a layer,
// art snapped to a pixel grid, and the document reduced to one artboard. Each reports failure only
// by its result; a failed step leaves what earlier steps did (the export rolls the document back).
#pragma once

#include "AILayer.h"
#include "AITypes.h"

// A new rectangle path on the rectangle, on top of the layer's contents and unstyled; null on
// failure (a rectangle made but not moved stays where the host put it).
AIArtHandle InsertBounds(const AIDoubleRect& rect, AILayerHandle layer);

// Moves each edge of the object's visible bounds to the nearest boundary of the resolution's
// pixel grid (1 point when the resolution is 0 or below), halves rounding towards plus infinity,
// by one scale and move. False, with the object untouched, when it has or would get no width or
// no height.
bool AlignObjectToPixelGrid(AIArtHandle& art, double resolution);

// The first artboard takes the rectangle and every other artboard is deleted.
bool CreateSingleArtboard(const AIDoubleRect& rect);
