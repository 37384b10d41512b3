// Art sets: lists of art objects handed to the host as one argument.
#pragma once

#include <cstddef>

#include "AITypes.h"
#include "SuiteIds.h"

struct AIArtSetOpaque;
using AIArtSet = AIArtSetOpaque*;

// kBadParameterErr for a set that is not live (made and not yet disposed) or a null argument.
struct AIArtSetSuite {
  AIErr (*NewArtSet)(AIArtSet* artSet);
  // Disposes the set (not its art) and clears the handle.
  AIErr (*DisposeArtSet)(AIArtSet* artSet);
  AIErr (*CountArtSet)(AIArtSet artSet, size_t* count);
  // kBadParameterErr for an index past the end.
  AIErr (*IndexArtSet)(AIArtSet artSet, size_t index, AIArtHandle* art);
  // Art already in the set is not added twice; kInvalidHandleErr for art that is not live.
  AIErr (*AddArtToArtSet)(AIArtSet artSet, AIArtHandle art);
};
extern const AIArtSetSuite* sAIArtSet;
