// The style records' tables of names, whose index is the host's number for the setting.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The index of the name (exact, letter case counts), or -1.
template <size_t N>
int32_t IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int32_t>(i);
  return -1;
}
