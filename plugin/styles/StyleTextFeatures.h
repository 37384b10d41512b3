// The text features a graphic style gives the text of a text frame it is applied to.
#pragma once

#include "GStyle.h"
#include "TextFeatures.h"

// The style's first fill gives the text's fill colour and overprint, its first stroke the stroke
// colour, overprint, width and join (no width beside a stroke colour of "None"); paint fields
// without a colour, and removals, don't count.
TextFeatures TextFeaturesOfStyle(const GStyle& style);
