// Measures of laid-out text: the bounds of a text range.
#pragma once

#include "AITypes.h"
#include "ATEText.h"
#include "SuiteIds.h"

// A character that layout placed in no frame (overset) has no bounds.
inline constexpr AIErr kNotLaidOutErr = FourCharCode("INVB");

struct AIATETextUtilSuite {
  // The box around the glyphs of the range's characters, in document coordinates; kNotLaidOutErr
  // when one of them is overset, kBadParameterErr for an empty range.
  AIErr (*GetBoundsFromTextRange)(ATE::TextRangeRef range, AIRealRect* bounds);
};

extern const AIATETextUtilSuite* sAIATETextUtil;
