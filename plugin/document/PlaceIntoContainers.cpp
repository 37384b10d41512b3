#include "PlaceIntoContainers.h"

#include <nlohmann/json.hpp>

#include "PlaceFinish.h"

void PlaceIntoContainers(const ArtList& containers, AIArtHandle content, const PlaceSettings& settings,
                         nlohmann::json& reply) {
  (void)containers;
  (void)content;
  (void)reply;
  FinishPlacement(settings);
}
