// What filling one container with content or text made.
#pragma once

#include <optional>

#include "art/ArtTrees.h"

// The result, and the object it is stacked directly above at the end (null: on top of all art).
struct PlacedResult {
  AIArtHandle art = nullptr;
  AIArtHandle reference = nullptr;
};

// Disposes what still stands of the objects made for a container that could not be filled, and
// answers that there is no result.
inline std::optional<PlacedResult> NoResultAfterRemoving(const ArtList& made) {
  DisposeLiveArt(made);
  return std::nullopt;
}
