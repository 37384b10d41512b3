// The style records' tables of names, whose index is the host's number for the setting, and the
// write of an optional value that the records share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/JsonOut.h"

// The index of the name (exact, letter case counts), or -1.
template <size_t N>
int32_t IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int32_t>(i);
  return -1;
}

// The name of the host's number, or nullopt outside the table.
template <size_t N>
std::optional<std::string> NameAt(const std::array<const char*, N>& names, int32_t index) {
  if (index < 0 || size_t(index) >= N) return std::nullopt;
  return names[static_cast<size_t>(index)];
}

// Writes the value under the key only when it is given.
template <typename T>
void WriteIfGiven(nlohmann::json& json, const char* key, const std::optional<T>& value) {
  if (value) json[key] = *value;
}

inline void WriteValue(JsonOut& out, bool value) { out.Bool(value); }
inline void WriteValue(JsonOut& out, double value) { out.Real(value); }
inline void WriteValue(JsonOut& out, const std::string& value) { out.String(value); }
inline void WriteValue(JsonOut& out, const std::vector<double>& values) {
  out.BeginArray();
  for (const double value : values) out.Real(value);
  out.EndArray();
}

template <typename T>
void WriteIfGiven(JsonOut& out, std::string_view key, const std::optional<T>& value) {
  if (value) WriteValue(out.Key(key), *value);
}
