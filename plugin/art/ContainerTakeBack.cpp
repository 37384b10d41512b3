#include "ContainerTakeBack.h"

#include "AIArt.h"
#include "ArtGrouping.h"

namespace {

// Each member goes directly above the container, below the members before it: their order is kept.
bool MoveMembersOut(AIArtHandle container) {
  const std::optional<ArtList> members = ReadGroupChildren(container);
  if (!members) return false;
  for (AIArtHandle member : *members) {
    if (sAIArt->ReorderArt(member, kPlaceAbove, container) != kNoErr) return false;
  }
  return true;
}

}  // namespace

AIArtHandle KeepFilledContainer(AIArtHandle container, bool filled) {
  if (filled) return container;
  if (MoveMembersOut(container)) sAIArt->DisposeArt(container);
  return nullptr;
}
