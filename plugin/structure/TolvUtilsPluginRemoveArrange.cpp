// The remove request deletes the art a search finds; the arrange request moves found art, or a
// layer, forward or backward among its siblings, one step or all the way.
#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "StructureRequests.h"
#include "art/ArtEnumeration.h"
#include "art/ArtGrouping.h"
#include "art/LayerLookups.h"
#include "base/JsonReaders.h"
#include "base/NestingLimit.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

struct Sibling {
  AIArtHandle art;
  bool target;
};
// One parent's children, front-most first.
using SiblingList = std::vector<Sibling>;

// How an order word moves targets: the direction of the walk, where a target goes next to its
// reference, and whether the reference is the first non-target met or the latest one.
struct OrderRule {
  bool fromBack;
  int16_t placement;
  bool firstReferenceOnly;
};

const std::map<std::string, OrderRule>& OrderRules() {
  static const std::map<std::string, OrderRule> rules{
      {"moveToFront", {false, kPlaceAbove, true}},
      {"moveToBack", {true, kPlaceBelow, true}},
      {"moveForward", {false, kPlaceAbove, false}},
      {"moveBackward", {true, kPlaceBelow, false}},
  };
  return rules;
}

SiblingList MarkTargets(const ArtList& children, const ArtSet& targets) {
  SiblingList list;
  for (AIArtHandle child : children) list.push_back({child, targets.contains(child)});
  return list;
}

// The groups of the top-level layers, top first; layers the host can't answer for are left out.
ArtList TopLevelLayerGroups() {
  ArtList groups;
  AILayerHandle layer = nullptr;
  if (sAILayer->GetFirstLayer(&layer) != kNoErr) return groups;
  for (; layer != nullptr;) {
    if (AIArtHandle group = GetLayerArt(layer)) groups.push_back(group);
    if (sAILayer->GetNextLayer(layer, &layer) != kNoErr) break;
  }
  return groups;
}

// Every list of siblings that holds a target, read before anything moves.
std::vector<SiblingList> SiblingListsWithTargets(const ArtSet& targets, bool layerNamed) {
  std::vector<SiblingList> lists;
  if (layerNamed) lists.push_back(MarkTargets(TopLevelLayerGroups(), targets));
  for (AIArtHandle art : GetAllObjects(true)) {
    if (IsArtOfType(art, kGroupArt)) lists.push_back(MarkTargets(GetGroupObjects(art), targets));
  }
  std::erase_if(lists, [](const SiblingList& list) {
    return std::none_of(list.begin(), list.end(), [](const Sibling& sibling) { return sibling.target; });
  });
  return lists;
}

// Each target goes next to the reference non-target; a target with none before it in the walk
// stays. Every move lands right next to the same reference, so adjacent targets move as a block.
void MoveTargets(SiblingList list, const OrderRule& rule) {
  if (rule.fromBack) std::reverse(list.begin(), list.end());
  AIArtHandle reference = nullptr;
  for (const Sibling& sibling : list) {
    if (!sibling.target) {
      if (reference == nullptr || !rule.firstReferenceOnly) reference = sibling.art;
    } else if (reference != nullptr) {
      RefuseTooDeep(sAIArt->ReorderArt(sibling.art, rule.placement, reference));
    }
  }
}

// The layer's group as the one target; "Layer not found" when there is none.
ArtList LayerTarget(int32_t layerNumber, const std::string& layerName, json& reply) {
  AIArtHandle group = GetLayerArt(GetLayer(layerNumber, layerName));
  if (group == nullptr) {
    reply["error"] = "Layer not found";
    return {};
  }
  return {group};
}

}  // namespace

Reply TolvUtilsPlugin::RemoveObjects(const Request& request) {
  const json& parsed = ParseRequest(request);
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  json reply = StartSearchReply(parsed, "remove", tagSearch);
  // A member of a group removed just before is gone with it and is passed over.
  for (AIArtHandle art : FindOrReport(tagSearch, reply)) {
    if (IsLiveArt(art)) sAIArt->DisposeArt(art);
  }
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::Arrange(const Request& request) {
  const json& parsed = ParseRequest(request);
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const std::string layerName = ReadPresent<std::string>(parsed, "layerName", "");
  const int32_t layerNumber = ReadPresentInt(parsed, "layerNumber", -1);
  const std::string order = ReadPresent<std::string>(parsed, "order", "");
  json reply = StartSearchReply(parsed, "arrange", tagSearch);
  reply["layerName"] = layerName;
  if (layerNumber != -1) reply["layerNumber"] = layerNumber;

  const bool layerNamed = layerNumber != -1 || !layerName.empty();
  if (!layerNamed && tagSearch.empty()) {
    reply["error"] = kNoArtworkFound;
    return DumpReply(reply);
  }
  const auto rule = OrderRules().find(order);
  if (rule == OrderRules().end()) {
    reply["error"] = "Order not found";
    return DumpReply(reply);
  }
  const ArtList targets = layerNamed ? LayerTarget(layerNumber, layerName, reply) : FindOrReport(tagSearch, reply);
  if (targets.empty()) return DumpReply(reply);
  for (const SiblingList& list : SiblingListsWithTargets(ArtSet(targets.begin(), targets.end()), layerNamed))
    MoveTargets(list, rule->second);
  return DumpReply(reply);
}
