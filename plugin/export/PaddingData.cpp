/*
 * Builds the four edge distances in points, either from a resolution or from a request member in
 * ruler units; whatever can't be read stays at the 0 the fields start with.
 */
#include "PaddingData.h"

#include <nlohmann/json.hpp>

#include "art/LengthUnits.h"
#include "base/JsonReaders.h"

PaddingData::PaddingData(double resolution) {
  if (resolution == 0) return;
  // Three pixels of 72 / resolution points each: 1.5 points at 144.
  const double threePixels = 216 / resolution;
  left = right = top = bottom = threePixels;
}

PaddingData::PaddingData(const nlohmann::json& request, const std::string& key) {
  if (!request.is_object() || !request.contains(key)) return;
  const nlohmann::json& member = request[key];
  if (member.is_number()) {
    left = right = top = bottom = CurUnitsToPoints(member.get<double>(), true);
    return;
  }
  if (!member.is_object()) return;
  SafeReadFromJSON(member, "left", left);
  SafeReadFromJSON(member, "right", right);
  SafeReadFromJSON(member, "bottom", bottom);
  SafeReadFromJSON(member, "top", top);
  // Converted after all four reads, so each edge is converted once.
  for (double* edge : {&left, &right, &bottom, &top}) *edge = CurUnitsToPoints(*edge, true);
}

bool operator!=(const PaddingData& a, const PaddingData& b) {
  // `!(x == y)` so that NaN on either side counts as a difference.
  return !(a.left == b.left) || !(a.right == b.right) || !(a.top == b.top) || !(a.bottom == b.bottom);
}
