// Paint settings of the art's focused stroke beyond the simple paint.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

enum AIStrokeAlignment : int32_t {
  kAIStrokeCentered = 0,
  kAIStrokeInside = 1,
  kAIStrokeOutside = 2,
};

// The focused stroke is the stroke paint field that has the focus in the art's appearance, else
// its first stroke. kInvalidHandleErr for a handle that is not live art; kBadParameterErr for art
// without a path style (anything but paths and compound paths) or without a stroke, and for an
// alignment outside 0 to 2.
struct AIPaintStyleSuite {
  // Kept in the stroke's parameters as the boolean "StrokeOffsetInside" (true inside, false
  // outside; no entry: centred).
  AIErr (*GetStrokeAlignment)(AIArtHandle art, int32_t* alignment);
  // kArtLockedErr for art that can't be edited.
  AIErr (*SetStrokeAlignment)(AIArtHandle art, int32_t alignment);
};

extern const AIPaintStyleSuite* sAIPaintStyle;
