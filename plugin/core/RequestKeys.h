// Strict reading of request keys: a key is read only when the request has it, and a member of
// another JSON type than the one asked for makes the JSON library throw its type error, which
// ends the request (the calling road answers it). The lenient readers are in JsonReaders.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "JsonReaders.h"

template <typename T>
T ReadPresent(const nlohmann::json& request, const std::string& key, T fallback) {
  if (!ExistsInJSON(request, key)) return fallback;
  return request.at(key).get<T>();
}

// An integer key read as ToInt32 reads it: any number (a fraction cut toward zero) or a boolean.
inline int32_t ReadPresentInt(const nlohmann::json& request, const std::string& key, int32_t fallback) {
  return ExistsInJSON(request, key) ? ToInt32(request.at(key)) : fallback;
}

// A key read with ToNumber when present.
inline std::optional<double> ReadPresentNumber(const nlohmann::json& request, const std::string& key) {
  if (!ExistsInJSON(request, key)) return std::nullopt;
  return ToNumber(request.at(key));
}
