// The rasterized image of an export without its margin, as raster art of its own: the pixels move
// over from the rasterized art a band of rows at a time, so that the plug-in holds one band, never
// the whole image, beside the host's two rasters.
#pragma once

#include <cstdint>
#include <string>

#include "AIArt.h"
#include "RasterBands.h"

inline constexpr const char* kCantGetRasterRecord = "Can't get a raster record";
inline constexpr const char* kCantCreateTrimmedArt = "Can't create a trimmed art";

// New raster art just above the raster, in its colour space, holding its pixels without
// kRasterMargin on every side, one point per pixel; bands hold at most `bandBudget` samples (at
// least a row). Null, with the sentence of the step that failed and nothing left behind, when the
// raster's record can't be had, its pixels can't be read ("Can't create a raster buffer"), the
// margin leaves nothing ("Can't trim a raster buffer") or the new art can't be made or filled.
AIArtHandle TrimmedRasterArt(AIArtHandle raster, std::string& error, std::uint64_t bandBudget = kBandSampleBudget);
