// Host colours: a kind and, by kind, its values.
#pragma once

#include <array>
#include <cstdint>

#include "AITypes.h"

enum AIColorKind : int16_t {
  kGrayColorKind = 0,     // values[0]: the grey amount
  kProcessColorKind = 1,  // four-colour: cyan, magenta, yellow, black
  kPatternColorKind = 2,
  kCustomColorKind = 3,
  kGradientColorKind = 4,
  kRGBColorKind = 5,  // three-colour: red, green, blue
  kNoColorKind = 6,
};

// Values run from 0 to 1. Patterns, gradients and custom colours carry no data in this host
// yet: it paints with grey, process and RGB colours only.
struct AIColor {
  int16_t kind = kNoColorKind;
  std::array<AIReal, 4> values{};

  friend bool operator==(const AIColor&, const AIColor&) = default;
};
