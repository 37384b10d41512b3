// Appearance reduced through the host's style parser: effects removed, paint fields dropped or
// set to paint nothing.
#pragma once

#include "ArtTrees.h"

// Removes all effects and, unless keepPaintFields, the first two paint fields; true when the new
// style was set.
bool ReduceArtToBasicAppearance(AIArtHandle art, bool keepPaintFields);
bool ReduceArtToBasicAppearanceWithSubtree(AIArtHandle art, bool keepPaintFields);

// Removes all effects and sets every fill and stroke to paint nothing; false for null art.
bool SetNoneStyle(AIArtHandle art);
bool SetNoneStyleWithSubtree(AIArtHandle art);
