// Strict reading of request keys: a key is read only when the request has it, and a member of
// another JSON type than the one asked for makes the JSON library throw its type error, which
// ends the request (the calling road answers it). The lenient readers are in JsonReaders.h.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "BadInput.h"
#include "JsonReaders.h"

// A JSON number as the integer type T, as the library reads it (a fraction cut toward zero), but
// a number outside T's range throws IntegerOutOfRange instead of an undefined conversion; any
// other type, a boolean included, is the library's type error.
template <typename T>
T ToIntegerInRange(const nlohmann::json& value) {
  using Limits = std::numeric_limits<T>;
  if (!value.is_number())
    throw nlohmann::json::type_error::create(302, std::string("type must be number, but is ") + value.type_name(),
                                             &value);
  bool fits = false;
  if (value.is_number_unsigned()) fits = value.get<uint64_t>() <= uint64_t(Limits::max());
  else if (value.is_number_integer()) {
    const int64_t n = value.get<int64_t>();
    fits = n >= 0 ? uint64_t(n) <= uint64_t(Limits::max()) : n >= int64_t(Limits::min());
  } else if (value.is_number_float()) {
    // The high bound is 2^digits: T's largest value plus one, exact in a double.
    const double cut = std::trunc(value.get<double>());  // NaN fails both bounds
    fits = cut >= double(Limits::min()) && cut < std::ldexp(1.0, Limits::digits);
  }
  if (!fits) throw IntegerOutOfRange();
  return value.get<T>();
}

template <typename T>
T ReadPresent(const nlohmann::json& request, const std::string& key, T fallback) {
  if (!ExistsInJSON(request, key)) return fallback;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return ToIntegerInRange<T>(request.at(key));
  else return request.at(key).get<T>();
}

// An integer key read as ToInt32 reads it: any number, a fraction cut toward zero.
inline int32_t ReadPresentInt(const nlohmann::json& request, const std::string& key, int32_t fallback) {
  return ExistsInJSON(request, key) ? ToInt32(request.at(key)) : fallback;
}

// A key read with ToNumber when present.
inline std::optional<double> ReadPresentNumber(const nlohmann::json& request, const std::string& key) {
  if (!ExistsInJSON(request, key)) return std::nullopt;
  return ToNumber(request.at(key));
}
