// Scopes that make locked or hidden layers (and, in the second form, locked art) editable and
// visible for the length of an operation, and put back exactly what they changed when they end.
// Hold one on the stack around work on art that may sit in locked or hidden layers.
#pragma once

#include <vector>

#include "AITypes.h"

// A layer a scope changed, with its layer group: the group's validity tells, in any document,
// whether the layer still exists when the scope ends.
struct ScopedLayer {
  AILayerHandle layer = nullptr;
  AIArtHandle group = nullptr;
};

class UnlockUnhideLayersSublayers {
 public:
  UnlockUnhideLayersSublayers();
  ~UnlockUnhideLayersSublayers();
  UnlockUnhideLayersSublayers(const UnlockUnhideLayersSublayers&) = delete;
  UnlockUnhideLayersSublayers& operator=(const UnlockUnhideLayersSublayers&) = delete;

 private:
  std::vector<ScopedLayer> unlockedLayers;  // in the order they were made editable
  std::vector<ScopedLayer> shownLayers;     // in the order they were made visible
};

class UnlockLayersSublayersArt {
 public:
  UnlockLayersSublayersArt();
  ~UnlockLayersSublayersArt();
  UnlockLayersSublayersArt(const UnlockLayersSublayersArt&) = delete;
  UnlockLayersSublayersArt& operator=(const UnlockLayersSublayersArt&) = delete;

 private:
  std::vector<ScopedLayer> unlockedLayers;
  std::vector<ScopedLayer> shownLayers;
  std::vector<AIArtHandle> unlockedArt;  // art whose locked attribute was cleared
};
