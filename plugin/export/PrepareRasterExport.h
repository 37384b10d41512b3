// The open document turned into what a raster job's image is to show: only the job's art, layers
// and artboards kept, text fitted, the scale and raster resolution worked out and a background put
// behind everything. Writes "resolution" and "fileResolution" into the job; `rasterBounds` is the
// rectangle to rasterize, kRasterMargin pixels larger on each side than the written image. False
// with a sentence in `error` when the document can't be prepared.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "AITypes.h"
#include "art/ArtTrees.h"

bool PrepareRasterExport(nlohmann::json& job, const ArtList& selectedArt, AIDoubleRect& rasterBounds,
                         std::string& error);
