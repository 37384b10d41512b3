// Widths read from requests: padding to a number of digits, numbers of decimals. No file name or
// number text needs more characters than kMaxTextWidth, and a larger width would let one small
// request make the plug-in allocate without limit, so every such width is held to it.
#pragma once

#include <cstdint>

inline constexpr int32_t kMaxTextWidth = 255;

// The width held to 0 .. kMaxTextWidth, a fraction cut toward zero; NaN counts as 0.
inline int32_t BoundedWidth(double width) {
  if (!(width > 0)) return 0;
  return width >= kMaxTextWidth ? kMaxTextWidth : static_cast<int32_t>(width);
}
