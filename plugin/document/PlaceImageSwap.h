// The place request's image swap: containers that are placed images or raster art get the file as
// their new content, keeping their tags.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "PlaceSettings.h"
#include "art/ArtTrees.h"

// Swaps the file into each container it can take. Returns the containers it could not swap, in
// their order; an empty list means the request is complete (it has then redrawn the document and
// deselected as asked, or written its "error" into the reply). Text content swaps nothing and
// completes the request without a word.
ArtList SwapImages(const ArtList& containers, const PlaceSettings& settings, nlohmann::json& reply);
