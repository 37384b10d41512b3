// Bounds of art, of lists of art and of artboards. Art is measured by the host's transform
// bounds without a matrix: preview bounds take strokes in, geometric bounds leave them out. An
// object without geometry (an empty group) cannot be measured. The bool functions fill the
// rectangle only when they answer true.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AITypes.h"
#include "ArtTrees.h"

// One object's own bounds; nullopt when the host cannot tell them.
std::optional<AIDoubleRect> ReadArtBounds(AIArtHandle art, bool previewBounds);

// The union of the listed objects' bounds; with clippingBounds every object is measured by
// GetArtBoundsWithClipping. False for an empty list or when the first object cannot be measured;
// later objects that cannot be measured are left out.
bool GetArtVectorBounds(const ArtList& arts, AIDoubleRect& bounds, bool previewBounds, bool clippingBounds);

// A clip group by its clipping mask, another group by the union of its children measured this
// way, any other object by its own bounds. False when nothing in it can be measured.
bool GetArtBoundsWithClipping(AIArtHandle art, AIDoubleRect& bounds, bool previewBounds);

// The 0-based index of a board number from 1; -1 for a number below 1, the lowest included.
int32_t BoardIndex(int32_t number);

// The rectangle of the artboard at the index (from 0); for a negative index, of the artboard of
// the name, or of the active artboard when the name is empty or no artboard has it.
bool GetArtBoardBounds(int index, const std::string& name, AIDoubleRect& bounds);

AIRealPoint RectCenter(const AIDoubleRect& rect);

// Each edge moved to the nearest line of the pixel grid of the resolution (pixels per inch; a
// resolution of 0 or less counts as one pixel per point), halves rounding up.
AIDoubleRect AlignRectangleToPixelGrid(AIDoubleRect rect, double ppi);
