// The document's swatches as a name-to-colour map, and colours put through the document's paint
// as swatches are.
#pragma once

#include <map>
#include <string>

#include "AIColor.h"

// Every document swatch by name with its colour, except "[None]", "[Registration]", "White" and
// "Black"; a swatch whose name or colour can't be read is left out (of two of one name, the
// first counts).
std::map<std::string, AIColor> GetSwatchList();
// Paints a temporary 10-point square with each colour and disposes of it again (also when the
// host refuses the colour); the document's art is as it was afterwards.
void AddSwatches(const std::map<std::string, AIColor>& swatches);
