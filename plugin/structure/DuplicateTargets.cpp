/*
 * Translates a place relative to a layer into a paint order and a reference object for art.
 * Sublayers and the inside orders use the layer's own content group; the other orders on a
 * top-level layer are redirected to a neighbour or to the first or last layer.
 */
#include "DuplicateTargets.h"

#include "AIArt.h"
#include "AILayer.h"
#include "art/LayerLookups.h"

namespace {

// Against the layer above or below a top-level layer; past the end of the list, above or below
// all art.
bool NextToLayer(AILayerHandle layer, bool above, int16_t& paintOrder, AIArtHandle& reference) {
  AILayerHandle neighbour = nullptr;
  const AIErr err = above ? sAILayer->GetPrevLayer(layer, &neighbour) : sAILayer->GetNextLayer(layer, &neighbour);
  if (err != kNoErr) return false;
  if (neighbour == nullptr) {
    paintOrder = above ? kPlaceAboveAll : kPlaceBelowAll;
    return true;
  }
  // With layers A, B, C from the top, "above B" becomes the bottom of A and "below B" the top of
  // C.
  paintOrder = above ? kPlaceInsideOnBottom : kPlaceInsideOnTop;
  reference = GetLayerArt(neighbour);
  return reference != nullptr;
}

}  // namespace

// The outputs count only when the result is true, as paintOrder may be set before a lookup fails.
bool TargetAndLocationForDuplicate(AILayerHandle layer, int16_t location, int16_t& paintOrder, AIArtHandle& reference) {
  AILayerHandle parent = nullptr;
  if (sAILayer->GetLayerParent(layer, &parent) != kNoErr) return false;
  // Cleared first, because the orders above all and below all succeed without setting a reference.
  reference = nullptr;
  if (parent != nullptr || location == kPlaceInsideOnTop || location == kPlaceInsideOnBottom) {
    paintOrder = location;
    reference = GetLayerArt(layer);
    return reference != nullptr;
  }
  switch (location) {
    case kPlaceAbove:
    case kPlaceBelow: return NextToLayer(layer, location == kPlaceAbove, paintOrder, reference);
    case kPlaceAboveAll:
      paintOrder = kPlaceInsideOnTop;
      reference = GetFirstLayerArt();
      return reference != nullptr;
    case kPlaceBelowAll:
      paintOrder = kPlaceInsideOnBottom;
      reference = GetLayerArt(GetLastLayer());
      return reference != nullptr;
    default: return false;
  }
}
