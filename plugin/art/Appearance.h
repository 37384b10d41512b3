// Appearance reduced through the host's style parser: effects removed, paint fields dropped or
// set to paint nothing.
#pragma once

#include "AIArtStyleParser.h"
#include "ArtTrees.h"

// Removes all effects and, unless keepPaintFields, the first two paint fields; true when the new
// style was set.
bool ReduceArtToBasicAppearance(AIArtHandle art, bool keepPaintFields);
// The same for every object of the art's tree, stopping at the first that fails.
bool ReduceArtToBasicAppearanceWithSubtree(AIArtHandle art, bool keepPaintFields);

// Gives every fill of the art's style the fill style and empties every stroke (colour none, no
// width, no overprint), removing all effects first when asked; false for null art or when a
// fill can't be painted.
bool PaintFillsOnly(AIArtHandle art, const AIFillStyle& fill, bool removeEffects);

// Removes all effects and sets every fill and stroke to paint nothing; false for null art.
bool SetNoneStyle(AIArtHandle art);
bool SetNoneStyleWithSubtree(AIArtHandle art);
