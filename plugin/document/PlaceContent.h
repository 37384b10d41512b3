// The content of the place request: the one object copied into every container, or kept as the
// single result when there are none; and the single placements of a file (with a bounding box, as
// a template) that end the request.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "PlaceSettings.h"

// Whether the content is the text of "textToPlace": given, with neither a symbol (named, and no
// valid file) nor a copy of found art (`original`, may be null) before it. No object is made for
// it: the text is poured into each container that can hold it, and makes nothing without one.
bool ContentIsTextToPlace(const PlaceSettings& settings, AIArtHandle original);

// Makes the content object: an instance of the named symbol (when there is no valid file), a copy
// of the art the place tag search found (`original`, may be null), none for "textToPlace", or the
// file placed as new art (turned into a symbol when asked). True with `content` set (null for
// text) when the request goes on; false when it is complete: an "error" was written, or a single
// placement was made.
bool MakeContentObject(const PlaceSettings& settings, AIArtHandle original, nlohmann::json& reply,
                       AIArtHandle& content);
