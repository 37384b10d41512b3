// Conversion between the coordinates the rulers show and the page coordinates of art.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Ruler coordinates are those of the current document's active artboard: the origin is the
// board's top-left corner moved by the board's ruler origin, x grows to the right and y
// downwards. Page coordinates are those of art, y up. kNoDocumentErr without a current
// document, kBadParameterErr for a null argument or a document without artboards.
struct AIHardSoftSuite {
  AIErr (*ArtboardPointToDocument)(const AIRealPoint* rulerPoint, AIRealPoint* pagePoint);
};

extern const AIHardSoftSuite* sAIHardSoft;
