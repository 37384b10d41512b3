// How far each edge of a rectangle moves outwards, in points. Requests give it ("padding",
// "bleed") in the document's ruler unit: one number for all four edges, or an object with a
// member per edge.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

struct PaddingData {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;

  PaddingData() = default;
  // Three pixels at the resolution on every edge (216 / resolution points); 0 gives no padding.
  explicit PaddingData(double resolution);
  // The member `key` of the request: a number for every edge, or an object whose "left",
  // "right", "top" and "bottom" numbers give single edges (others 0); both converted from the
  // ruler unit. A missing key or any other JSON type gives no padding; reading never fails.
  PaddingData(const nlohmann::json& request, const std::string& key);
};

// True when any edge differs; a NaN edge differs from everything, itself included.
bool operator!=(const PaddingData& a, const PaddingData& b);
