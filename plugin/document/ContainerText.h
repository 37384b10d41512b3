// Text poured into a container's shape: the request's text, or a copy of a text object's story,
// set as area text in the shape.
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "PlaceSettings.h"
#include "PlacedResult.h"

// Area text in the shape (a path, or a group of paths threaded in columns) holding the request's
// text or a copy of the content's story, with the requested features, outlined and turned when
// asked; its reference is the container. The shape's paths are removed once the frames carry
// them. A shape that can't hold text sets the reply's warning; it and anything made for a
// container that can't be filled are removed.
std::optional<PlacedResult> PourTextIntoShape(AIArtHandle container, AIArtHandle shape, AIArtHandle content,
                                              const PlaceSettings& settings, nlohmann::json& reply);
