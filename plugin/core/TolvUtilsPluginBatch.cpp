// batchCall: runs a list of requests in one call and reports each one's reply, and whether any of
// them reported an error or a warning.
#include <nlohmann/json.hpp>

#include "AIDocument.h"
#include "AILayer.h"
#include "AppContext.h"
#include "JsonReaders.h"
#include "OperationTable.h"
#include "RequestGuard.h"
#include "TolvUtilsPlugin.h"
#include "art/ArtEnumeration.h"

namespace {

using nlohmann::json;

// An item that can't be run; its entry carries the sentence.
struct ItemFailure {
  std::string sentence;
};

// Restores the art enumeration switch when the batch ends, however it ends.
class LiveTraversalScope {
 public:
  LiveTraversalScope() : saved_(gUseLiveArtTraversal) { gUseLiveArtTraversal = 0; }
  ~LiveTraversalScope() { gUseLiveArtTraversal = saved_; }
  LiveTraversalScope(const LiveTraversalScope&) = delete;
  LiveTraversalScope& operator=(const LiveTraversalScope&) = delete;

 private:
  uint8_t saved_;
};

std::string ShortName(const json& item, json& entry) {
  std::string eventType;
  if (!SafeReadFromJSON(item, "eventType", eventType) || eventType.size() <= kEventPrefix.size() ||
      !eventType.starts_with(kEventPrefix))
    throw ItemFailure{"No eventType found"};
  entry["eventType"] = eventType;
  return eventType.substr(kEventPrefix.size());
}

const json& ItemData(const json& item) {
  if (!item.is_object() || !item.contains("data") || !item["data"].is_object()) throw ItemFailure{"No event data found"};
  return item["data"];
}

// Redraws after an item that ran on a document. The layer toggle makes the host refresh what
// the item placed or reordered: the first layer is hidden and shown again (or the reverse).
void RedrawAfter(const OperationRow& row) {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return;
  if (row.layerToggle) {
    AILayerHandle layer = nullptr;
    bool visible = false;
    if (sAILayer->GetFirstLayer(&layer) == kNoErr && layer != nullptr &&
        sAILayer->GetLayerVisible(layer, &visible) == kNoErr) {
      sAILayer->SetLayerVisible(layer, !visible);
      sAILayer->SetLayerVisible(layer, visible);
    }
  }
  sAIDocument->RedrawDocument();
  if (row.structureChanging) gUseLiveArtTraversal = 1;
}

std::string RunItem(TolvUtilsPlugin& plugin, const std::string& name, const json& data) {
  AppContext context(plugin.GetPluginRef());
  plugin.SetContext();
  const OperationRow* row = FindOperationRow(name);
  if (row == nullptr || row->batch == BatchEntry::NotInBatch) throw ItemFailure{"Unknown eventType: " + name};
  std::string reply;
  try {
    reply = row->operation(plugin, data.dump());
  } catch (...) {
    throw ItemFailure{FailureSentence()};
  }
  RedrawAfter(*row);
  return reply;
}

json RunEntry(TolvUtilsPlugin& plugin, const json& item) {
  json entry = json::object();
  try {
    const std::string name = ShortName(item, entry);
    const std::string reply = RunItem(plugin, name, ItemData(item));
    if (reply.empty()) throw ItemFailure{"No result returned for eventType: " + name};
    json data = json::parse(reply, nullptr, false);
    if (data.is_discarded()) throw ItemFailure{"Can't read the result of eventType: " + name};
    entry["data"] = std::move(data);
  } catch (const ItemFailure& failure) {
    entry["error"] = failure.sentence;
  }
  return entry;
}

bool Reports(const json& entry, const char* key) {
  return entry.contains(key) || (entry.contains("data") && entry["data"].is_object() && entry["data"].contains(key));
}

}  // namespace

std::string TolvUtilsPlugin::BatchCall(const std::string& requestText) {
  const json request = ParseRequest(requestText);
  LiveTraversalScope traversal;
  json reply = StartReply(request, "batchCall");
  json entries = json::array();
  bool errors = false, warnings = false;
  if (!request.is_object() || !request.contains("data") || !request["data"].is_array()) {
    reply["error"] = "No data found";
    errors = true;
  } else {
    for (const json& item : request["data"]) {
      json entry = RunEntry(*this, item);
      errors = errors || Reports(entry, "error");
      warnings = warnings || Reports(entry, "warning");
      entries.push_back(std::move(entry));
    }
  }
  reply["data"] = std::move(entries);
  reply["errorsPresent"] = errors;
  reply["warningsPresent"] = warnings;
  return DumpReply(reply);
}
