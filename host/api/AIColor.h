// Host colours: a kind and, by kind, its values.
#pragma once

#include <array>
#include <cstdint>

#include "AITypes.h"
#include "SuiteIds.h"

enum AIColorKind : int16_t {
  kGrayColorKind = 0,     // values[0]: the grey amount
  kProcessColorKind = 1,  // four-colour: cyan, magenta, yellow, black
  kPatternColorKind = 2,
  kCustomColorKind = 3,
  kGradientColorKind = 4,
  kRGBColorKind = 5,  // three-colour: red, green, blue
  kNoColorKind = 6,
};

struct AICustomColorOpaque;
using AICustomColorHandle = AICustomColorOpaque*;
struct AIPatternOpaque;
using AIPatternHandle = AIPatternOpaque*;
struct AIGradientOpaque;
using AIGradientHandle = AIGradientOpaque*;

// Process values run from 0 to 1. A custom colour is its handle and a tint from 0 (full
// strength) to 1 (no colour); a pattern and a gradient are their handles. Unused members are
// zero, so that equal colours compare equal.
struct AIColor {
  int16_t kind = kNoColorKind;
  std::array<AIReal, 4> values{};
  AICustomColorHandle custom = nullptr;
  AIReal tint = 0;
  AIPatternHandle pattern = nullptr;
  AIGradientHandle gradient = nullptr;

  friend bool operator==(const AIColor&, const AIColor&) = default;
};

struct AIColorSuite {
  // Whether the two colours are the same: kind and values, the same custom colour at the same
  // tint, the same pattern or gradient. False when either is null.
  bool (*EqualColors)(const AIColor* a, const AIColor* b);
};

extern const AIColorSuite* sAIColor;
