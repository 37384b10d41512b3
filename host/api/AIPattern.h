// Patterns: whether one is being edited.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIPatternSuite {
  // Whether the current document is editing a pattern; false without a current document. Each
  // out-argument that is not null receives the pattern's name and the group that holds the tile
  // being edited; the stand-in keeps no patterns, so they receive the empty name and null.
  bool (*IsEditingPattern)(ai::UnicodeString* name, AIArtHandle* tile);
};

extern const AIPatternSuite* sAIPattern;
