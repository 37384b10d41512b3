// The scale of a raster job and the two resolutions that follow from it: the one the document is
// rasterized at and the one the written file declares.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"

// The job's scale: a "scale" above 0 when the job has that key (a value that is not a number
// counts as 1); else the factor that brings the size (width and height in points) to the job's
// "width", or failing that its "height", given in the ruler unit; 1 when it gives neither. False
// for a "scale" of 0 or below, and for an empty size without "scale".
bool GetScaleFromJson(const nlohmann::json& job, const AIRealPoint& size, double& scale);

// What AdjustResolution made of the job's resolution.
enum class ResolutionFit {
  Fits,
  TooLarge,  // a resolution beyond the 32-bit integers
  TooSmall,  // a resolution above 0 that rounds to no pixel per inch
};

// From the job's "resolution" (72 by default) times the document's scale factor, held down so
// that the longer side of the rectangle comes to at most 16383 pixels before the scale: the file
// resolution, and the raster resolution that is the file resolution times the scale. Both are
// rounded (halves away from zero), each to the whole number below where rounding up would take the
// longer side past 16383 pixels (past 16383 times the scale above 1, for the raster resolution),
// and written into the job as "fileResolution" and "resolution". Anything but Fits leaves the job
// untouched.
ResolutionFit AdjustResolution(nlohmann::json& job, double scale, const AIDoubleRect& rect, int32_t& rasterResolution,
                               int32_t& fileResolution);
