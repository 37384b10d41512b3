// What the roads of the place request share once they have made their results.
#pragma once

#include "PlaceSettings.h"
#include "art/ArtTrees.h"

// Redraws the document, then deselects all art when "deselectArt" asks for it.
void FinishPlacement(const PlaceSettings& settings);

// With a "seriesTag", numbers the results by their document order from the first series number.
void WriteSeriesTags(const ArtList& results, const PlaceSettings& settings);
