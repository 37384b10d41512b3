// Texts nested deep, for the readers' depth limits.
#pragma once

#include <string>

// `count` openings, then as many closings.
inline std::string Nested(const std::string& open, const std::string& close, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += open;
  for (int i = 0; i < count; ++i) text += close;
  return text;
}
