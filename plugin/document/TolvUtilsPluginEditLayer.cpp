// The editLayer request: adds, removes, edits or duplicates a layer, writes the request's layer
// record onto it and positions it against target art, a target layer or the whole layer list.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "LayerRecord.h"
#include "art/FiniteGeometry.h"
#include "art/LayerLookups.h"
#include "art/MadeArtLimit.h"
#include "base/NestingLimit.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// The keys of one editLayer request after reading. A number of -1 or an empty string stands for a
// key that was not given, and the lookups, the echo and the search below all rely on these
// defaults. The layerName and layerNumber pair picks the layer to work on; the three target keys
// pick what it is placed against.
struct EditLayerRequest {
  std::string mode;
  std::string layerName;
  int32_t layerNumber = -1;
  std::string location = "above";
  std::string targetLayer;
  int32_t targetLayerNumber = -1;
  std::string targetTagSearch;
};

EditLayerRequest ReadEditLayerRequest(const json& request) {
  EditLayerRequest read;
  read.mode = ReadPresent<std::string>(request, "mode", "");
  read.layerName = ReadPresent<std::string>(request, "layerName", "");
  read.layerNumber = ReadPresentInt(request, "layerNumber", -1);
  read.location = ReadPresent<std::string>(request, "location", "above");
  read.targetLayer = ReadPresent<std::string>(request, "targetLayer", "");
  read.targetLayerNumber = ReadPresentInt(request, "targetLayerNumber", -1);
  read.targetTagSearch = ReadPresent<std::string>(request, "targetTagSearch", "");
  return read;
}

// The three strings are echoed even when empty, while a number left at -1 is omitted. A request
// with layerNumber 2 and no target number gets back layerNumber only.
void EchoEditLayerKeys(const EditLayerRequest& read, json& reply) {
  reply["layerName"] = read.layerName;
  reply["targetLayer"] = read.targetLayer;
  reply["targetTagSearch"] = read.targetTagSearch;
  if (read.layerNumber != -1) reply["layerNumber"] = read.layerNumber;
  if (read.targetLayerNumber != -1) reply["targetLayerNumber"] = read.targetLayerNumber;
}

// Gate for the mode before any layer is touched. CarryOutLayerMode treats whatever is left after
// add and remove as an edit or a duplicate, so a mode added there must be listed here too, and an
// unknown word must not get past this test.
bool IsEditLayerMode(const std::string& mode) {
  for (const char* known : {"add", "remove", "edit", "addEdit", "duplicate"})
    if (mode == known) return true;
  return false;
}

// True when the art sits directly in a layer's group. A failed parent lookup, art without a parent
// and an IsLayerGroup answer that holds no value all count as no.
bool ParentIsLayerGroup(AIArtHandle art) {
  AIArtHandle parent = nullptr;
  return sAIArt->GetArtParent(art, &parent) == kNoErr && parent != nullptr && IsLayerGroup(parent).value_or(false);
}

// A candidate fits the paint order: inside needs a layer's group, above and below need art that
// lies directly in a layer; above all and below all take anything.
AIArtHandle FitsPaintOrder(AIArtHandle candidate, int16_t paintOrder) {
  if (candidate == nullptr) return nullptr;
  switch (paintOrder) {
    case kPlaceInsideOnTop:
    case kPlaceInsideOnBottom: return IsLayerGroup(candidate).value_or(false) ? candidate : nullptr;
    case kPlaceAbove:
    case kPlaceBelow: return ParentIsLayerGroup(candidate) ? candidate : nullptr;
    default: return candidate;
  }
}

// The art a new or moved layer goes against; null when there is none.
AIArtHandle ResolveLayerTarget(const EditLayerRequest& read, int16_t paintOrder) {
  // The default order needs no reference, so neither the layer lookup nor the tag search runs.
  if (paintOrder == kPlaceDefault) return nullptr;
  const AILayerHandle targetLayer = GetLayer(read.targetLayerNumber, read.targetLayer);
  const AIArtHandle layerGroup = GetLayerArt(targetLayer);
  const ArtList candidates = read.targetTagSearch.empty() ? ArtList{} : SearchTaggedArt(read.targetTagSearch);
  // Without a target layer only the first search result is considered. If it does not fit the
  // order the answer is null, even when a later result would fit.
  if (layerGroup == nullptr) return FitsPaintOrder(candidates.empty() ? nullptr : candidates.front(), paintOrder);
  // A target layer stands in for itself when no search was given or the search found nothing. Its
  // group is returned without the fit test.
  if (candidates.empty()) return layerGroup;
  for (AIArtHandle candidate : candidates) {
    // The first result lying on the target layer decides. When it does not fit the order the loop
    // ends with null instead of trying the next one.
    if (LiesOnLayer(candidate, targetLayer)) return FitsPaintOrder(candidate, paintOrder);
  }
  return nullptr;
}

// Moves a layer's group; a layer already at the place asked for stays.
bool MoveLayerGroup(AIArtHandle group, int16_t paintOrder, AIArtHandle reference) {
  if (reference == nullptr) return false;
  // The equality test comes first so that a group is never reordered against itself. Sending the
  // last layer below all, for example, finds the group as its own reference and reports success
  // without a move.
  return reference == group || RefuseTooDeep(sAIArt->ReorderArt(group, paintOrder, reference)) == kNoErr;
}

// Places an existing layer's group. The four relative orders need a target; the two whole-list
// orders ignore it and use the last or first layer as reference. The range test depends on the
// host numbering above, below and the two inside orders consecutively.
bool PositionLayerGroup(AIArtHandle group, AIArtHandle target, int16_t paintOrder) {
  if (target != nullptr && paintOrder >= kPlaceAbove && paintOrder <= kPlaceInsideOnBottom)
    return RefuseTooDeep(sAIArt->ReorderArt(group, paintOrder, target)) == kNoErr;
  if (paintOrder == kPlaceBelowAll) return MoveLayerGroup(group, kPlaceBelow, GetLayerArt(GetLastLayer()));
  if (paintOrder == kPlaceAboveAll) return MoveLayerGroup(group, kPlaceAbove, GetFirstLayerArt());
  // A relative order without a target, or the default order, leaves the group where it is and
  // counts as success. An edit that gives no target therefore only writes its record.
  return true;
}

// Where a layer goes without target art: the top of the list unless the order points down.
int16_t LayerListEnd(int16_t paintOrder) {
  // Three orders point down: below, inside on bottom and below all. Every other order, the default
  // included, goes to the top, so "inside on top" without a target becomes above all.
  const bool down = paintOrder == kPlaceBelow || paintOrder == kPlaceInsideOnBottom || paintOrder == kPlaceBelowAll;
  return down ? kPlaceBelowAll : kPlaceAboveAll;
}

// Takes the record by value because the name may be filled in below, while the caller's record
// stays constant.
std::string AddLayer(const json& request, const EditLayerRequest& read, Layer record, AIArtHandle target,
                     int16_t paintOrder) {
  AILayerHandle layer = nullptr;
  // With target art the order is passed on as it is; without it the order is first reduced to one
  // end of the layer list.
  const AIErr inserted = target != nullptr ? RefuseTooDeep(sAILayer->InsertLayerAtArt(target, paintOrder, &layer))
                                           : sAILayer->InsertLayer(nullptr, LayerListEnd(paintOrder), &layer);
  if (inserted != kNoErr || layer == nullptr) return "Can't add a layer";
  // A name already in the record wins over layerName. The key's presence is tested, not its text,
  // so a request without layerName leaves the record's name unset.
  if (!record.name && ExistsInJSON(request, "layerName")) record.name = read.layerName;
  record.AddToLayer(layer);
  return "";
}

std::string RemoveLayer(const EditLayerRequest& read) {
  AILayerHandle layer = GetLayer(read.layerNumber, read.layerName);
  if (layer == nullptr) return "Can't find a layer";
  if (sAILayer->DeleteLayer(layer) != kNoErr) return "Can't remove a layer";
  return "";
}

// Edits the named layer or, for a copy, the new layer made from a duplicate of its group.
std::string EditOrDuplicateLayer(const EditLayerRequest& read, const Layer& record, AIArtHandle target,
                                 int16_t paintOrder, bool duplicate) {
  // Testing the group alone covers both a layer that was not found and one whose group can't be
  // had.
  AILayerHandle layer = GetLayer(read.layerNumber, read.layerName);
  AIArtHandle group = GetLayerArt(layer);
  if (group == nullptr) return "Can't find a layer";
  if (duplicate) {
    // The source is measured before copying, so art already out of range is refused without making
    // a duplicate.
    if (!IsArtWithinLimit(group)) return kGeometryOutOfRange;
    AIArtHandle copy = nullptr;
    AIErr copied = kNoErr;
    // Two results come out of this step: MakeWithinLimit tells whether the range held, and the
    // captured error tells whether the host made the copy. Both must be checked.
    if (!MakeWithinLimit([&] { copied = sAIArt->DuplicateArt(group, kPlaceAbove, group, &copy); }))
      return kGeometryOutOfRange;
    if (copied != kNoErr || copy == nullptr) return "Can't move a layer";
    // Redirects the layer to the copy's own, and the group follows below. Without both, the record
    // and the move would land on the original.
    if (sAIArt->GetLayerOfArt(copy, &layer) != kNoErr || layer == nullptr) return "Can't move a layer";
    group = copy;
  }
  record.AddToLayer(layer);
  return PositionLayerGroup(group, target, paintOrder) ? "" : "Can't move a layer";
}

std::string CarryOutLayerMode(const json& request, const EditLayerRequest& read, const Layer& record) {
  const int16_t paintOrder = GetNumLocation(read.location);
  const AIArtHandle target = ResolveLayerTarget(read, paintOrder);
  std::string mode = read.mode;
  // Settles addEdit by whether the layer exists now: found means edit, otherwise add. The change
  // is made on a local copy, so the request as read keeps its mode.
  if (mode == "addEdit") mode = GetLayer(read.layerNumber, read.layerName) ? "edit" : "add";
  if (mode == "add") return AddLayer(request, read, record, target, paintOrder);
  if (mode == "remove") return RemoveLayer(read);
  return EditOrDuplicateLayer(read, record, target, paintOrder, mode == "duplicate");
}

}  // namespace

Reply TolvUtilsPlugin::EditLayer(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "editLayer");
  const EditLayerRequest read = ReadEditLayerRequest(parsed);
  const Layer record(parsed);
  EchoEditLayerKeys(read, reply);
  // The keys are echoed before this line, so a refused or failed request still returns them beside
  // its error. An empty string from the helpers means success.
  const std::string error = IsEditLayerMode(read.mode) ? CarryOutLayerMode(parsed, read, record) : "No valid mode";
  if (!error.empty()) reply["error"] = error;
  return DumpReply(reply);
}
