/*
 * Works out a raster job's scale and the two whole-number resolutions that depend on it. The scale
 * is an input of AdjustResolution, so it must be known first; it enters the raster resolution but
 * not the file resolution. AdjustResolution overwrites the "resolution" it read, so a second call
 * on the same job would start from the scaled value.
 */
#include "RasterResolution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "ImageOptions.h"
#include "art/LengthUnits.h"
#include "base/JsonReaders.h"

namespace {

constexpr double kDefaultRasterResolution = 72;

// The resolution rounded, halves away from zero, or the whole number below it where rounding up
// would pass `highest`; nullopt when it doesn't fit the 32-bit integer the writers read.
std::optional<int32_t> RoundedResolution(double resolution, double highest) {
  double rounded = std::round(resolution);
  if (rounded > highest) rounded = std::floor(resolution);
  // Written as a negation so that NaN, which fails both comparisons, is refused before the cast.
  if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

}  // namespace

bool GetScaleFromJson(const nlohmann::json& job, const AIRealPoint& size, double& scale) {
  if (ExistsInJSON(job, "scale")) {
    double given = 1;
    SafeReadFromJSON(job, "scale", given);
    if (!(given > 0)) return false;
    scale = given;
    return true;
  }
  if (!(size.h > 0) || !(size.v > 0)) return false;
  double width = 0;
  double height = 0;
  SafeReadFromJSON(job, "width", width);
  SafeReadFromJSON(job, "height", height);
  width = CurUnitsToPoints(width, true);
  height = CurUnitsToPoints(height, true);
  if (width > 0) {
    scale = width / size.h;
  } else if (height > 0) {
    scale = height / size.v;
  } else {
    scale = 1;
  }
  return true;
}

ResolutionFit AdjustResolution(nlohmann::json& job, double scale, const AIDoubleRect& rect, int32_t& rasterResolution,
                               int32_t& fileResolution) {
  double asked = kDefaultRasterResolution;
  SafeReadFromJSON(job, "resolution", asked);
  double resolution = GetDocumentScale() * asked;
  const double longestSide = std::max(std::abs(rect.left - rect.right), std::abs(rect.top - rect.bottom));
  // The resolution that gives the longer side the cap's pixels.
  const double highest = kLongestRasterSide * 72 / longestSide;
  // With a longer side of 1000 points the limit is about 1179.6: a resolution of 1200 is lowered
  // to it and then rounded down to 1179, as 1180 would pass it.
  if (resolution > highest) resolution = highest;
  const std::optional<int32_t> raster = RoundedResolution(resolution * scale, highest * std::max(scale, 1.0));
  const std::optional<int32_t> file = RoundedResolution(resolution, highest);
  if (!raster || !file) return ResolutionFit::TooLarge;
  // For example, 72 at a scale of 0.005 is 0.36, which rounds to 0.
  if (*raster == 0 && resolution * scale > 0) return ResolutionFit::TooSmall;
  rasterResolution = *raster;
  fileResolution = *file;
  job["resolution"] = rasterResolution;
  job["fileResolution"] = fileResolution;
  return ResolutionFit::Fits;
}
