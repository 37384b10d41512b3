// Intertwined objects: groups whose children are woven over and under each other.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AIIntertwineSuite {
  // False for art of any other kind; kInvalidHandleErr for art that is not live.
  AIErr (*IsIntertwined)(AIArtHandle art, bool* intertwined);
};

extern const AIIntertwineSuite* sAIIntertwine;
