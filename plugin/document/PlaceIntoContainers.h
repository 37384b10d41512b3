// The second half of the place request: one result per container, made from the content object
// (a placed file, a symbol instance, a copy of other art) or from the text to place.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "PlaceSettings.h"
#include "art/ArtTrees.h"

// Fills each container (never an empty list, in search order) with a copy of the content, or
// with text when the settings carry the text kind; `content` may be null for "textToPlace".
// Writes its warnings into the reply, removes the filled containers and the content object, then
// redraws the document and deselects all art when the settings ask for it.
void PlaceIntoContainers(const ArtList& containers, AIArtHandle content, const PlaceSettings& settings,
                         nlohmann::json& reply);
