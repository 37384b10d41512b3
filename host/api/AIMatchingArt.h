// Matching-art queries over the current document or within one art tree.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// An object matches when its type is the type (-1: any) and its user attributes under the mask
// equal the value; with several specifications, when it matches any.
struct AIMatchingArtSpec {
  int16_t type = -1;
  int32_t whichAttr = 0;
  int32_t attr = 0;
};

// Results are a block of handles from the memory suite ("AI MdMemory Suite"), which the caller
// disposes; no match gives a null block and a count of 0. Order: the layers top first, each
// layer's group followed by its content in pre-order (each object before its children, the
// front-most child first); a sublayer's group comes among its parent layer's children.
struct AIMatchingArtSuite {
  AIErr (*GetMatchingArt)(const AIMatchingArtSpec* specs, int16_t numSpecs, AIArtHandle** matches, int32_t* numMatches);
  // The object itself and everything below it.
  AIErr (*GetMatchingArtFromArt)(AIArtHandle searchArt, const AIMatchingArtSpec* specs, int16_t numSpecs,
                                 AIArtHandle** matches, int32_t* numMatches);
  AIErr (*DeselectAll)();
};

extern const AIMatchingArtSuite* sAIMatchingArt;
