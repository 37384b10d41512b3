#include "LockScopes.h"

#include "AIArt.h"
#include "AILayer.h"
#include "LayerLookups.h"
#include "MatchingArt.h"

namespace {

// Makes the layer editable and visible, listing what it changed. A question the host cannot
// answer leaves that side of the layer alone.
void OpenLayer(AILayerHandle layer, AIArtHandle layerGroup, std::vector<ScopedLayer>& unlocked,
               std::vector<ScopedLayer>& shown) {
  bool editable = true;
  if (sAILayer->GetLayerEditable(layer, &editable) == kNoErr && !editable) {
    sAILayer->SetLayerEditable(layer, true);
    unlocked.push_back({layer, layerGroup});
  }
  bool visible = true;
  if (sAILayer->GetLayerVisible(layer, &visible) == kNoErr && !visible) {
    sAILayer->SetLayerVisible(layer, true);
    shown.push_back({layer, layerGroup});
  }
}

void OpenLayerOf(AIArtHandle layerGroup, std::vector<ScopedLayer>& unlocked, std::vector<ScopedLayer>& shown) {
  AILayerHandle layer = nullptr;
  if (sAIArt->GetLayerOfArt(layerGroup, &layer) != kNoErr || layer == nullptr) return;
  OpenLayer(layer, layerGroup, unlocked, shown);
}

// The operation inside a scope may have disposed art or deleted a layer that the scope changed;
// such a handle is no longer the host's to take and is skipped. The validity test searches
// every document, so a scope also ends right when the operation left another document current.
bool StillValid(AIArtHandle art) {
  bool valid = false;
  return sAIArt->ValidArt(art, true, &valid) == kNoErr && valid;
}

// Locks and hides again what the scope opened, in list order; host errors are ignored.
void CloseLayers(const std::vector<ScopedLayer>& unlocked, const std::vector<ScopedLayer>& shown) {
  for (const ScopedLayer& opened : unlocked) {
    if (StillValid(opened.group)) sAILayer->SetLayerEditable(opened.layer, false);
  }
  for (const ScopedLayer& opened : shown) {
    if (StillValid(opened.group)) sAILayer->SetLayerVisible(opened.layer, false);
  }
}

}  // namespace

// Layers and sublayers are met in the layer list's pre-order, the order in which their groups
// stand in the document; walking the list instead of the art keeps the scope's cost to the
// number of layers, however much art they hold.
UnlockUnhideLayersSublayers::UnlockUnhideLayersSublayers() {
  for (AILayerHandle layer : LayersInPreOrder()) {
    if (AIArtHandle layerGroup = GetLayerArt(layer)) OpenLayer(layer, layerGroup, unlockedLayers, shownLayers);
  }
}

UnlockUnhideLayersSublayers::~UnlockUnhideLayersSublayers() { CloseLayers(unlockedLayers, shownLayers); }

UnlockLayersSublayersArt::UnlockLayersSublayersArt() {
  for (AIArtHandle art : QueryMatchingArt(kAllArtSpec)) {
    bool layerGroup = false;
    sAIArt->IsArtLayerGroup(art, &layerGroup);  // a failing test counts as no layer group
    if (layerGroup) {
      OpenLayerOf(art, unlockedLayers, shownLayers);
      continue;
    }
    int32_t locked = 0;
    if (sAIArt->GetArtUserAttr(art, kArtLocked, &locked) == kNoErr && (locked & kArtLocked) != 0) {
      sAIArt->SetArtUserAttr(art, kArtLocked, 0);
      unlockedArt.push_back(art);
    }
  }
}

UnlockLayersSublayersArt::~UnlockLayersSublayersArt() {
  CloseLayers(unlockedLayers, shownLayers);
  for (AIArtHandle art : unlockedArt) {
    if (StillValid(art)) sAIArt->SetArtUserAttr(art, kArtLocked, kArtLocked);
  }
}
