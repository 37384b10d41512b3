/*
 * Replaces the content of each container with the request's file. A container's tags are read
 * before its swap and written to the new art afterwards, followed by the request's own tags.
 * Containers that refuse the file are collected for the caller, while those already swapped still
 * get their series tags.
 */
#include "PlaceImageSwap.h"

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AccumulatedRotation.h"
#include "PlaceFinish.h"
#include "SwapPlaced.h"
#include "art/TagEntries.h"

namespace {

// The swapped art takes the container's tags, then the request's, turned by the extra rotation.
void FinishSwappedArt(AIArtHandle placed, const TagSet& containerTags, const PlaceSettings& settings) {
  if (settings.rotation != 0) RotateAndUpdateDictionary(placed, settings.rotation, settings.usePreviewBounds);
  WriteTags(placed, containerTags);
  WriteTags(placed, settings.tags);
  sAIArt->SetArtUserAttr(placed, kArtSelected, 0);
}

}  // namespace

ArtList SwapImages(const ArtList& containers, const PlaceSettings& settings, nlohmann::json& reply) {
  if (settings.textKind) return {};
  if (!settings.fileValid) {
    reply["error"] = "filePath not found";
    return {};
  }
  ArtList swapped;
  ArtList refused;
  for (AIArtHandle container : containers) {
    const TagSet tags = ReadTags(container);
    AIArtHandle placed = nullptr;
    if (!SwapPlaced(container, settings.file, settings.embed, settings.placeMethod, settings.placeAlignment, placed,
                    settings.clipping)) {
      refused.push_back(container);
      continue;
    }
    // A swap without a handle counts as neither swapped nor refused, so it gets no tags and isn't
    // returned.
    if (placed == nullptr) continue;
    FinishSwappedArt(placed, tags, settings);
    swapped.push_back(placed);
  }
  WriteSeriesTags(swapped, settings);
  // With refusals left the request isn't over, so the redraw and deselection are left undone here.
  if (refused.empty()) FinishPlacement(settings);
  return refused;
}
