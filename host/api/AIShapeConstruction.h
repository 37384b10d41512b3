// New shapes at the host's insertion point.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// New shapes go on top of the current layer.
struct AIShapeConstructionSuite {
  // A closed rectangular path, corners clockwise from the top left (reversed: counter-clockwise).
  AIErr (*NewRect)(AIReal top, AIReal left, AIReal bottom, AIReal right, bool reversed, AIArtHandle* newArt);
};
extern const AIShapeConstructionSuite* sAIShapeConstruction;
