// How every road of the place request that made its results ends.
#pragma once

#include "PlaceSettings.h"

// Redraws the document, then deselects all art when "deselectArt" asks for it.
void FinishPlacement(const PlaceSettings& settings);
