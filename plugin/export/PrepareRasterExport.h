// The open document turned into exactly what a raster job's image shows, and the rectangle the
// raster writers rasterize for it.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "art/ArtTrees.h"

// Keeps only the job's art, top-level layers and artboards, fits text ("fittingMethod"), can make
// one artboard of all art, measures the artwork or the first kept artboard, works out the scale
// and writes the job's raster "resolution" and its "fileResolution", can snap the art to the pixel
// grid ("pixelPerfect"), and puts the background behind the art (and strips of it over the art
// where the padding reaches beyond the bleed) in two new layers. `rasterBounds` is kRasterMargin
// pixels larger on each side than the image. The art comes from `selectedArt` when "exportSelected" is
// true. False, with the reason in `error`, when the document can't be prepared; what was changed
// stays for the caller to undo. "artboardRange", "exportSelected" and "tagSearch" are read strictly
// (a wrongly typed one throws the JSON library's type error), the other keys leniently.
bool PrepareRasterExport(nlohmann::json& job, const ArtList& selectedArt, AIDoubleRect& rasterBounds,
                         std::string& error);
