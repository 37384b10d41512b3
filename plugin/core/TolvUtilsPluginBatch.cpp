// batchCall: runs a list of requests in one call and reports each one's reply, and whether any of
// them reported an error or a warning.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "AIDocument.h"
#include "AILayer.h"
#include "AIUndo.h"
#include "AppContext.h"
#include "BatchItems.h"
#include "OperationTable.h"
#include "RequestGuard.h"
#include "art/ArtEnumeration.h"
#include "base/JsonOut.h"
#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"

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

// The item's full event type, or nothing when it names none.
std::optional<std::string> NamedEventType(const BatchItemText& item) {
  if (!item.eventType || !item.eventType->starts_with('"')) return std::nullopt;
  std::string named = JsonStringValue(*item.eventType);
  if (named.size() <= kEventPrefix.size() || !named.starts_with(kEventPrefix)) return std::nullopt;
  return named;
}

json ItemData(const BatchItemText& item) {
  if (!item.data || !item.data->starts_with('{')) throw ItemFailure{"No event data found"};
  return json::parse(*item.data);
}

// Hides and shows the first layer again (or the reverse), which makes the host refresh what the
// item placed or reordered. The host records the two changes like any other, so they are taken
// back at once: they leave the layer as it was, and an item that changed nothing must leave the
// history as it was, redo included. They run in a context of their own, so that taking them back
// takes nothing of the item's; when the host can't push one, the layer is left alone.
void ToggleFirstLayer(SPPluginRef plugin) {
  AILayerHandle layer = nullptr;
  bool visible = false;
  if (sAILayer->GetFirstLayer(&layer) != kNoErr || layer == nullptr ||
      sAILayer->GetLayerVisible(layer, &visible) != kNoErr)
    return;
  AIAppContextHandle context = nullptr;
  if (sAIAppContext->PushAppContext(plugin, &context) != kNoErr) return;
  sAILayer->SetLayerVisible(layer, !visible);
  sAILayer->SetLayerVisible(layer, visible);
  sAIUndo->UndoChanges();
  sAIAppContext->PopAppContext(context);
}

// Redraws after an item that ran on a document.
void RedrawAfter(const OperationRow& row, SPPluginRef plugin) {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return;
  if (row.layerToggle) ToggleFirstLayer(plugin);
  sAIDocument->RedrawDocument();
  if (row.structureChanging) gUseLiveArtTraversal = 1;
}

// The operation's reply; whatever the operation throws becomes the item's failure.
Reply CallItem(TolvUtilsPlugin& plugin, const OperationRow& row, const json& data) {
  try {
    return row.operation(plugin, Request(data));
  } catch (...) {
    throw ItemFailure{RequestFailureSentence()};
  }
}

Reply RunItem(TolvUtilsPlugin& plugin, std::string_view name, const json& data) {
  AppContext context(plugin.GetPluginRef());
  plugin.SetContext();
  const OperationRow* row = FindOperationRow(name);
  if (row == nullptr || row->batch == BatchEntry::NotInBatch)
    throw ItemFailure{"Unknown eventType: " + std::string(name)};
  Reply reply = CallItem(plugin, *row, data);
  RedrawAfter(*row, plugin.GetPluginRef());
  return reply;
}

// A reply that came as text is read here, and written again as the batch reply holds it; a reply
// written from its JSON already is.
Reply::Reports ReadReports(Reply& reply, std::string_view name) {
  if (reply.text.empty()) throw ItemFailure{"No result returned for eventType: " + std::string(name)};
  if (reply.reports) return *reply.reports;
  const json data = json::parse(reply.text, nullptr, false);
  if (data.is_discarded()) throw ItemFailure{"Can't read the result of eventType: " + std::string(name)};
  reply = DumpReply(data);
  return *reply.reports;
}

// Appends the item's entry to `out`, written as the JSON library writes an object (compact, keys
// in byte order): {"data": reply, "eventType": ...}, or "error" with the sentence in place of
// "data". The reply joins as the operation wrote it.
Reply::Reports AppendEntry(TolvUtilsPlugin& plugin, const BatchItemText& item, std::string& out) {
  const std::optional<std::string> eventType = NamedEventType(item);
  Reply::Reports reports;
  try {
    if (!eventType) throw ItemFailure{"No eventType found"};
    const std::string_view name = std::string_view(*eventType).substr(kEventPrefix.size());
    Reply reply = RunItem(plugin, name, ItemData(item));
    reports = ReadReports(reply, name);
    out += "{\"data\":";
    out += reply.text;
  } catch (const ItemFailure& failure) {
    out += "{\"error\":";
    AppendJsonString(out, failure.sentence);
    reports.error = true;
  }
  if (eventType) {
    out += ",\"eventType\":";
    AppendJsonString(out, *eventType);
  }
  out += '}';
  return reports;
}

}  // namespace

// A batch always comes as text: no road hands a parsed request to batchCall.
Reply TolvUtilsPlugin::BatchCall(const Request& requestText) {
  const BatchOutline batch = ReadBatchOutline(*requestText.Text());
  LiveTraversalScope traversal;
  json reply = StartReply(batch.envelope, "batchCall");
  // "data" sorts before every other key of the reply: the entries open it.
  std::string text;
  // Replies run about as long as their requests: room for both keeps the text from being copied as it grows.
  text.reserve(2 * requestText.Text()->size());
  text = "{\"data\":[";
  bool errors = false, warnings = false;
  if (!batch.items) {
    reply["error"] = "No data found";
    errors = true;
  } else {
    const char* separator = "";
    ForEachBatchItem(*batch.items, [&](const BatchItemText& item) {
      text += std::exchange(separator, ",");
      const Reply::Reports reports = AppendEntry(*this, item, text);
      errors = errors || reports.error;
      warnings = warnings || reports.warning;
    });
  }
  reply["errorsPresent"] = errors;
  reply["warningsPresent"] = warnings;
  text += "],";
  text.append(DumpReply(reply).text, 1);
  return text;
}
