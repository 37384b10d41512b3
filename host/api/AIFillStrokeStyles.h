// Fill and stroke styles: a colour with its overprint, and for a stroke how it is drawn. The style
// parser reads and writes them for paint fields; dictionaries keep them as entries.
#pragma once

#include <array>
#include <cstdint>

#include "AIColor.h"
#include "AITypes.h"

struct AIFillStyle {
  AIColor color;
  bool overprint = false;
};

// The host keeps at most six dash lengths; a count above six is refused.
struct AIDashStyle {
  int16_t length = 0;
  std::array<float, 6> array{};
};

struct AIStrokeStyle {
  AIColor color;
  bool overprint = false;
  AIReal width = 0;
  AIDashStyle dash;
  int16_t cap = 0;   // 0 butt, 1 round, 2 projecting
  int16_t join = 0;  // 0 miter, 1 round, 2 bevel
  AIReal miterLimit = 0;
};
