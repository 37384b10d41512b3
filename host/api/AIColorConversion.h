// Conversion of colour values between the host's process colour spaces.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Colour-space codes of the conversion.
enum AIColorConversionSpace : int32_t {
  kAIGrayColorSpace = 1,  // one value, the lightness from 0 (black) to 1 (white)
  kAIRGBColorSpace = 2,   // red, green, blue from 0 to 1
  kAICMYKColorSpace = 4,  // cyan, magenta, yellow, black from 0 to 1
  kAILabColorSpace = 7,   // L 0 to 100, a and b -128 to 127
};

struct AIColorConversionSuite {
  // Converts the values of `from` into `to`; the result is clamped to the range of its space and
  // unused values are 0. `channels` (may be null) receives the number of values of `to`,
  // `clamped` (may be null) whether clamping changed anything. kBadParameterErr for an unknown
  // code or a value that is not finite; kNotFoundErr when the host's CMYK profile can't be read.
  AIErr (*ConvertColor)(int32_t from, const float* in, int32_t to, float* out, int32_t* channels, bool* clamped);
};

extern const AIColorConversionSuite* sAIColorConversion;
