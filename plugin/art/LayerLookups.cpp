/*
 * Answers lookups by asking the host afresh on each call, so no result is cached and handles
 * reflect the document as it stands. Numbered lookups index into one pre-order walk of the layers,
 * while the title, last layer and artboard lookups use the host's own calls or indices.
 */
#include "LayerLookups.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "AIArt.h"
#include "AILayer.h"
#include "ArtboardList.h"
#include "MatchingArt.h"

namespace {

// The pre-order walk counts the first layer as 1; null when the walk runs out first.
AILayerHandle LayerInPreOrder(int number) {
  // The number must be at least 1, which both callers check first: 0 would pass the size test and
  // then index far outside the list.
  const std::vector<AILayerHandle> layers = LayersInPreOrder();
  return number <= static_cast<int>(layers.size()) ? layers[static_cast<size_t>(number) - 1] : nullptr;
}

}  // namespace

std::vector<AILayerHandle> LayersInPreOrder() {
  std::vector<AILayerHandle> layers;
  AILayerHandle layer = nullptr;
  if (sAILayer->GetFirstLayer(&layer) != kNoErr) return layers;
  while (layer != nullptr) {
    layers.push_back(layer);
    // A failed step may leave the handle where it was, so going on could add the same layer
    // without end.
    if (sAILayer->GetNextPreorderLayer(layer, &layer) != kNoErr) break;
  }
  return layers;
}

// The number wins over the title: a title is looked up only when the number is below 1 or beyond
// the last layer.
AILayerHandle GetLayer(int number, const std::string& title) {
  if (number > 0) {
    if (AILayerHandle layer = LayerInPreOrder(number)) return layer;
  }
  if (title.empty()) return nullptr;
  const ai::UnicodeString hostTitle(title);
  AILayerHandle layer = nullptr;
  if (sAILayer->GetLayerByTitle(&hostTitle, &layer) != kNoErr) return nullptr;
  return layer;
}

AILayerHandle GetLayerByPaintOrder(int number) { return number < 1 ? nullptr : LayerInPreOrder(number); }

AIArtHandle GetLayerArt(AILayerHandle layer) {
  if (layer == nullptr) return nullptr;
  AIArtHandle group = nullptr;
  if (sAIArt->GetFirstArtOfLayer(layer, &group) != kNoErr) return nullptr;
  return group;
}

AIArtHandle GetFirstLayerArt() {
  AILayerHandle layer = nullptr;
  if (sAILayer->GetFirstLayer(&layer) != kNoErr) return nullptr;
  return GetLayerArt(layer);
}

// The host counts these layers from 0, so with three layers the last one is number 2.
AILayerHandle GetLastLayer() {
  int32_t count = 0;
  AILayerHandle layer = nullptr;
  if (sAILayer->CountLayers(&count) != kNoErr || count < 1) return nullptr;
  if (sAILayer->GetNthLayer(count - 1, &layer) != kNoErr) return nullptr;
  return layer;
}

bool LiesOnLayer(AIArtHandle art, AILayerHandle layer) {
  AILayerHandle found = nullptr;
  return sAIArt->GetLayerOfArt(art, &found) == kNoErr && found == layer;
}

int16_t GetNumLocation(const std::string& location) {
  static constexpr std::array<std::pair<std::string_view, AIPaintOrder>, 6> kLocations{{
      {"above", kPlaceAbove},
      {"below", kPlaceBelow},
      {"insideOnTop", kPlaceInsideOnTop},
      {"insideOnBottom", kPlaceInsideOnBottom},
      {"aboveAll", kPlaceAboveAll},
      {"belowAll", kPlaceBelowAll},
  }};
  for (const auto& [name, order] : kLocations) {
    if (name == location) return order;
  }
  return kPlaceDefault;
}

// A board that cannot be read, is not valid or has no readable name is passed over, but it keeps
// its index: if board 0 fails and board 1 matches, the result is 1.
int GetArtboardNumber(const std::string& name) {
  ai::ArtboardList list;
  int32_t count = 0;
  if (list.Open() != kNoErr || list.GetCount(count) != kNoErr || count < 1) return -1;
  for (int32_t index = 0; index < count; ++index) {
    ai::ArtboardProperties properties;
    ai::UnicodeString boardName;
    if (list.GetArtboardProperties(index, properties) != kNoErr || !properties.IsValid()) continue;
    if (properties.GetName(boardName) != kNoErr) continue;
    if (boardName.as_UTF8() == name) return index;
  }
  return -1;
}

// The two defaults differ so that an unanswered question excludes the art either way: an unknown
// object counts as a layer group, an unknown parent as none.
ArtSet GetTopObjects() {
  ArtSet top;
  for (AIArtHandle art : QueryMatchingArt(kAllArtSpec)) {
    if (IsLayerGroup(art).value_or(true)) continue;
    AIArtHandle parent = nullptr;
    if (sAIArt->GetArtParent(art, &parent) != kNoErr || parent == nullptr) continue;
    if (IsLayerGroup(parent).value_or(false)) top.insert(art);
  }
  return top;
}
