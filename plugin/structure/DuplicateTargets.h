// Where copies go when a layer, not art, is their target.
#pragma once

#include <cstdint>

#include "AITypes.h"

// The paint order and reference object that put copies at `location` against the layer: inside
// a sublayer (or inside any layer for the inside orders) against its content group; for a
// top-level layer "above" and "below" go into the neighbouring layer's content, at its bottom or
// top, or above all or below all when there is no neighbour (no reference object); "aboveAll"
// and "belowAll" go to the top of the first or the bottom of the last layer. False when the
// layer can't serve: a failing layer query or a content group missing.
bool TargetAndLocationForDuplicate(AILayerHandle layer, int16_t location, int16_t& paintOrder, AIArtHandle& reference);
