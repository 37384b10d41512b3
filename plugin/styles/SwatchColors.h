// The first fill and stroke colours that a set of art takes from document swatches.
#pragma once

#include <string>
#include <vector>

#include "AITypes.h"
#include "PFieldColor.h"

// Both records start as the default ("None"); each takes the colour of the first fill (stroke) of
// the art, in list order, painted with a document swatch other than "[None]", "[Registration]",
// "White" and "Black".
void FirstSwatchColors(const std::vector<AIArtHandle>& arts, PFieldColor& fill, PFieldColor& stroke);

// The name of the first document swatch, other than those four, that a fill or stroke of the art
// takes its colour from, in list order; empty when there is none.
std::string FirstSwatchName(const std::vector<AIArtHandle>& arts);
