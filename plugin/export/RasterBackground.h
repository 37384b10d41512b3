// The background of a raster image: a rectangle of the job's "background" colour behind all art,
// in a new bottom layer, and strips of that colour over all art, in a new top layer, where the
// padding reaches beyond the bleed; and the rectangle the writers rasterize around it all.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"

// The rectangle measured for the image, grown by the job's "bleed" and "padding" (each edge times
// the padding factor) into the bleed and the padding rectangles. Each edge of the larger of the
// two gets the three pixels at the job's "resolution" that the writers cut off again, and both are
// snapped to that resolution's pixel grid; `rasterBounds` becomes their union. The background
// rectangle fills the padding rectangle. Null, with whatever was made so far left in the
// document, when the resolution is 0 or a layer, rectangle or colour can't be made.
AIArtHandle MakeBoundsBackground(const nlohmann::json& job, const AIDoubleRect& measured, double paddingFactor,
                                 AIDoubleRect& rasterBounds);

// Fills the art with the job's "background" colour record (no colour without one) and takes its
// strokes away; false when the art's style can't be set.
bool ApplyColorSimpleStyle(AIArtHandle& art, const nlohmann::json& job);
