/*
 * Picks the art a job exports and cuts the open document down to it. One half only reads: it
 * gathers art from the job's source, reduces and orders it, and finds the top-level layers above
 * it. The other half deletes what is not on the list or range it is given, so those lists have to
 * be gathered before the first removal. Each removal also takes its own list of layers, objects or
 * board indexes before it deletes, so its walk doesn't depend on a changing document.
 */
#include "ExportArtSelection.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIRealMath.h"
#include "ExportRectangles.h"
#include "art/ArtBounds.h"
#include "art/ArtEnumeration.h"
#include "art/ArtGrouping.h"
#include "art/ArtOrdering.h"
#include "art/ArtSelection.h"
#include "art/ArtTrees.h"
#include "art/ArtboardHelpers.h"
#include "art/LayerLookups.h"
#include "art/LockScopes.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

namespace {

ArtList ArtOfJobSource(const nlohmann::json& job) {
  // All three keys are read before a source is chosen, so a wrongly typed one throws even when
  // another source wins. A range that touches no art gives an empty list; it doesn't fall back to
  // the tag search or the selection.
  const auto range = ReadPresent<std::string>(job, "artboardRange", "");
  const auto selected = ReadPresent<bool>(job, "exportSelected", false);
  const auto tagSearch = ReadPresent<std::string>(job, "tagSearch", "");
  if (!range.empty()) return ArtboardRangeToArtVector(range);
  if (!tagSearch.empty()) return SearchTaggedArt(tagSearch);
  if (selected) return GetAllSelectedObjects(false);
  return GetAllObjects(false);
}

// The listed objects, everything below them and every group above them.
std::set<AIArtHandle> ArtToKeep(const ArtList& arts) {
  std::set<AIArtHandle> keep;
  for (AIArtHandle art : arts) {
    for (AIArtHandle member : GetObjectsTree(art)) keep.insert(member);
    // The climb stops at the first ancestor already kept, since whatever put it there brings its
    // own ancestors in too. For two listed objects in one group, the second climb ends at that
    // group.
    AIArtHandle parent = ParentOf(art);
    while (parent != nullptr && keep.insert(parent).second) parent = ParentOf(parent);
  }
  return keep;
}

// The layer's group art; null when the host can't give it.
AIArtHandle LayerGroupOf(AILayerHandle layer) {
  AIArtHandle group = nullptr;
  if (sAIArt->GetFirstArtOfLayer(layer, &group) != kNoErr) return nullptr;
  return group;
}

// Every object of the document, layer groups included, in the host's order.
ArtList EveryObject() {
  ArtList every;
  for (AILayerHandle layer : GetTopLayers()) {
    AIArtHandle layerGroup = LayerGroupOf(layer);
    if (layerGroup == nullptr) continue;
    const ArtList tree = GetObjectsTree(layerGroup);
    every.insert(every.end(), tree.begin(), tree.end());
  }
  return every;
}

bool IsTextFrame(AIArtHandle art) { return art != nullptr && IsArtOfType(art, kTextFrameArt); }

// The host keeps the parts of a text frame; the frame goes as a whole instead.
void DisposeOrItsTextFrame(AIArtHandle art) {
  // Disposing of a frame takes its parts with it, so a later handle in the caller's list can be
  // dead already; the live check comes first for that.
  if (!IsLiveArt(art) || sAIArt->DisposeArt(art) == kNoErr) return;
  AIArtHandle parent = ParentOf(art);
  if (IsTextFrame(parent)) sAIArt->DisposeArt(parent);
}

AILayerHandle TopLevelLayerOf(AIArtHandle art) {
  AILayerHandle layer = nullptr;
  if (sAIArt->GetLayerOfArt(art, &layer) != kNoErr || layer == nullptr) return nullptr;
  AILayerHandle parent = nullptr;
  while (sAILayer->GetLayerParent(layer, &parent) == kNoErr && parent != nullptr) {
    layer = parent;
    // Cleared so that a call that succeeds without setting it ends the climb instead of repeating
    // the last layer.
    parent = nullptr;
  }
  return layer;
}

bool IsHidden(AILayerHandle layer) {
  // A layer whose visibility can't be read counts as visible.
  bool visible = true;
  return sAILayer->GetLayerVisible(layer, &visible) == kNoErr && !visible;
}

}  // namespace

ArtList GetArtToExport(const nlohmann::json& job) {
  // The sort comes last because the sources differ in order: a range, for one, gives its art board
  // by board.
  return SortArtByPaintOrder(RemoveLeaves2(ArtOfJobSource(job)), false);
}

ArtList ArtboardRangeToArtVector(const std::string& range) {
  const ArtSet topObjects = GetTopObjects();
  if (topObjects.empty()) return {};
  ai::ArtboardList list;
  if (list.Open() != kNoErr) return {};
  std::set<AIArtHandle> taken;
  ArtList found;
  for (int32_t index : ArtboardRangeIndexes(range)) {
    ai::ArtboardProperties properties;
    AIRealRect board{};
    if (list.GetArtboardProperties(index, properties) != kNoErr || properties.GetPosition(board) != kNoErr) continue;
    for (AIArtHandle art : topObjects) {
      const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, true);
      bool overlap = false;
      if (!bounds || sAIRealMath->RectsOverlap(&*bounds, &board, &overlap) != kNoErr || !overlap) continue;
      // An object across two boards is met twice; the set lets it in the first time only, and the
      // vector keeps the order of finding.
      if (taken.insert(art).second) found.push_back(art);
    }
  }
  return found;
}

LayerList GetLayersToExport(const ArtList& arts) {
  LayerList layers;
  for (AIArtHandle art : arts) {
    AILayerHandle layer = TopLevelLayerOf(art);
    if (layer != nullptr && std::ranges::find(layers, layer) == layers.end()) layers.push_back(layer);
  }
  return layers;
}

LayerList GetTopLayers() {
  LayerList layers;
  AILayerHandle layer = nullptr;
  if (sAILayer->GetFirstLayer(&layer) != kNoErr) return layers;
  while (layer != nullptr) {
    layers.push_back(layer);
    AILayerHandle next = nullptr;
    if (sAILayer->GetNextLayer(layer, &next) != kNoErr) break;
    layer = next;
  }
  return layers;
}

bool RemoveNonListedArt(const ArtList& arts) {
  const std::set<AIArtHandle> keep = ArtToKeep(arts);
  const ArtList every = EveryObject();
  const std::set<AIArtHandle> doomed = [&] {
    std::set<AIArtHandle> remove;
    for (AIArtHandle art : every) {
      if (!keep.contains(art) && IsLayerGroup(art) == false) remove.insert(art);
    }
    return remove;
  }();
  // Only the top of each removed tree is disposed of: its contents go with it. Locked art and art
  // in locked or hidden layers goes too, or it would show in the file.
  const UnlockLayersSublayersArt editable;
  for (AIArtHandle art : every) {
    if (doomed.contains(art) && !doomed.contains(ParentOf(art))) DisposeOrItsTextFrame(art);
  }
  return true;
}

bool RemoveNonListedLayers(const LayerList& layers) {
  for (AILayerHandle layer : GetTopLayers()) {
    const bool hidden = IsHidden(layer);
    if (!hidden && std::ranges::find(layers, layer) != layers.end()) continue;
    // A deleted layer needs nothing more, and a visible one the host refuses to delete keeps its
    // art; only a refused hidden one goes on to be emptied.
    if (sAILayer->DeleteLayer(layer) == kNoErr || !hidden) continue;
    // The host keeps the last layer: a hidden one loses its art instead, so none of it is exported.
    const UnlockUnhideLayersSublayers editable;
    if (AIArtHandle group = LayerGroupOf(layer)) DisposeAll(GetGroupObjects(group));
  }
  return true;
}

bool RemoveNonListedArtboards(const std::string& range) {
  const std::vector<int32_t> listed = ArtboardRangeIndexes(range);
  ai::ArtboardList list;
  int32_t count = 0;
  if (listed.empty() || list.Open() != kNoErr || list.GetCount(count) != kNoErr || count == 0) return false;
  // With four boards and a range that reads as index 1, the set goes from 0, 1, 2, 3 to 0, 2, 3,
  // and the boards are deleted in the order 3, 2, 0. A listed index beyond the last board erases
  // nothing, so a range that names none of the boards leaves the set full and is refused before
  // anything is deleted.
  std::set<int32_t> outside;
  for (int32_t index = 0; index < count; ++index) outside.insert(index);
  for (int32_t index : listed) outside.erase(index);
  if (outside.empty()) return true;
  if (outside.size() == static_cast<size_t>(count)) return false;
  // From the last board up, so that the indices still to delete stay where they are.
  for (auto index = outside.rbegin(); index != outside.rend(); ++index) {
    if (list.DeleteArtboards(*index, *index) != kNoErr) return false;
  }
  return true;
}

bool CreateSingleArtboard(const nlohmann::json& job) {
  bool single = false;
  SafeReadFromJSON(job, "exportAsSingleArtboard", single);
  if (!single) return true;
  AIDoubleRect bounds{};
  // When the art can't be measured, this returns before the artboards are touched; the last call
  // is the overload that takes the bounds.
  if (!GetArtVectorBounds(GetAllObjects(false), bounds, true, false)) return false;
  return CreateSingleArtboard(bounds);
}
