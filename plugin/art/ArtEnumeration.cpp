#include "ArtEnumeration.h"

#include <unordered_set>

#include "AIArt.h"
#include "AILayer.h"
#include "LayerLookups.h"
#include "MatchingArtStoreGuard.h"

uint8_t gUseLiveArtTraversal = 0;

namespace {

// In the query's mode a failing layer-group test counts as a layer group.
std::vector<EnumeratedArt> EnumerateByQuery() {
  std::vector<EnumeratedArt> found;
  for (AIArtHandle art : QueryMatchingArt(kAllArtSpec)) {
    int16_t type = -1;
    if (sAIArt->GetArtType(art, &type) != kNoErr || type == kUnknownArt) continue;
    bool layerGroup = true;
    sAIArt->IsArtLayerGroup(art, &layerGroup);
    found.push_back({art, type, layerGroup});
  }
  return found;
}

// The live walk: each object before its children; a sublayer's group is met among its parent
// layer's content before the layer walk reaches the sublayer, and is listed once.
class LiveWalk {
 public:
  std::vector<EnumeratedArt> Run() {
    AILayerHandle layer = nullptr;
    if (sAILayer->GetFirstLayer(&layer) != kNoErr) return {};
    while (layer != nullptr) {
      AIArtHandle layerGroup = nullptr;
      if (sAIArt->GetFirstArtOfLayer(layer, &layerGroup) == kNoErr) Visit(layerGroup);
      AILayerHandle next = nullptr;
      if (sAILayer->GetNextPreorderLayer(layer, &next) != kNoErr) break;
      layer = next;
    }
    return std::move(found_);
  }

 private:
  void Visit(AIArtHandle art) {
    if (art == nullptr || !visited_.insert(art).second) return;
    bool valid = false;
    sAIArt->ValidArt(art, true, &valid);
    if (!valid) return;
    int16_t type = -1;
    if (sAIArt->GetArtType(art, &type) != kNoErr || type == kUnknownArt) return;
    bool layerGroup = false;
    if (sAIArt->IsArtLayerGroup(art, &layerGroup) != kNoErr) return;
    found_.push_back({art, type, layerGroup});
    AIArtHandle child = nullptr;
    if (sAIArt->GetArtFirstChild(art, &child) != kNoErr) return;
    while (child != nullptr) {
      Visit(child);
      AIArtHandle next = nullptr;
      if (sAIArt->GetArtSibling(child, &next) != kNoErr) return;
      child = next;
    }
  }

  std::unordered_set<AIArtHandle> visited_;
  std::vector<EnumeratedArt> found_;
};

}  // namespace

std::vector<EnumeratedArt> EnumerateArt() {
  return gUseLiveArtTraversal == 1 ? LiveWalk().Run() : EnumerateByQuery();
}

std::vector<AIArtHandle> GetAllObjects(bool includeLayerGroups) {
  std::vector<AIArtHandle> arts;
  for (const EnumeratedArt& found : EnumerateArt()) {
    if (includeLayerGroups || !found.layerGroup) arts.push_back(found.art);
  }
  return arts;
}

std::vector<AIArtHandle> QueryMatchingArt(const AIMatchingArtSpec& spec, AIArtHandle within) {
  AIArtHandle* store = nullptr;
  MatchingArtStoreGuard guard(&store);
  int32_t count = 0;
  const AIErr error = within == nullptr ? sAIMatchingArt->GetMatchingArt(&spec, 1, &store, &count)
                                        : sAIMatchingArt->GetMatchingArtFromArt(within, &spec, 1, &store, &count);
  if (error != kNoErr || count < 1 || store == nullptr) return {};
  return std::vector<AIArtHandle>(store, store + count);
}

AIArtHandle GetRootArt() {
  AIArtHandle layerGroup = GetFirstLayerArt();
  if (layerGroup == nullptr) return nullptr;
  AIArtHandle parent = nullptr;
  if (sAIArt->GetArtParent(layerGroup, &parent) != kNoErr) return nullptr;
  return parent;
}
