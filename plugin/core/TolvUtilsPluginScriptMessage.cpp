// Script messages: the selector names the request, the input holds its JSON text and the
// output receives the reply.
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "OperationTable.h"
#include "RequestRunner.h"
#include "base/TolvUtilsPlugin.h"

namespace {

// The rows a script can name, by short name; built on first use.
const std::map<std::string_view, const OperationRow*>& EventProcessors() {
  static const auto processors = [] {
    std::map<std::string_view, const OperationRow*> map;
    for (const OperationRow& row : kOperationRows) {
      if (row.script != ScriptEntry::NotOnScript) map.emplace(row.name, &row);
    }
    return map;
  }();
  return processors;
}

std::string UnknownEventReply(const std::string& name) {
  return nlohmann::json{{"error", "Unknown event type: " + name}}.dump(-1, ' ', false,
                                                                       nlohmann::json::error_handler_t::replace);
}

// Inline names are prepared as their panel listeners are; the two flag names answer nothing.
std::string Serve(TolvUtilsPlugin& plugin, const OperationRow& row, const std::string& request) {
  switch (row.script) {
    case ScriptEntry::ScriptRow: return RunOperation(plugin, row, PanelListener::KindKept, request).text;
    case ScriptEntry::ScriptRowAppend: return RunOperation(plugin, row, PanelListener::Common, request).text;
    default: break;
  }
  if (row.panel == PanelListener::TagNotifyOn || row.panel == PanelListener::TagNotifyOff) {
    plugin.tagNotifyEnabled = row.panel == PanelListener::TagNotifyOn;
    return "";
  }
  return RunOperation(plugin, row, row.panel, request).text;
}

}  // namespace

AIErr TolvUtilsPlugin::Message(const char* caller, const char* selector, void* message) {
  if (caller == nullptr || std::strcmp(caller, kAIScriptCaller) != 0) return Plugin::Message(caller, selector, message);
  if (!activeInstance) return kUnhandledMsgErr;
  auto* script = static_cast<AIScriptMessage*>(message);
  const std::string name = selector ? selector : "";
  std::string request = script->input.as_UTF8();
  if (request.empty()) request = "{}";
  auto found = EventProcessors().find(name);
  std::string reply =
      found == EventProcessors().end() ? UnknownEventReply(name) : Serve(*this, *found->second, request);
  script->output = ai::UnicodeString(reply);
  return kNoErr;
}
