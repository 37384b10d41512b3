// Script messages: the selector names the request, the input holds its JSON text and the
// output receives the reply.
#include <cstring>
#include <iterator>
#include <map>

#include <utf8.h>
#include <nlohmann/json.hpp>

#include "OperationTable.h"
#include "RequestRunner.h"
#include "TagNotifySwitch.h"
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

// Inline names are prepared as their panel listeners are; the two flag names answer nothing
// unless they refuse the text.
std::string Serve(TolvUtilsPlugin& plugin, const OperationRow& row, const std::string& request) {
  switch (row.script) {
    case ScriptEntry::ScriptRow: return RunOperation(plugin, row, PanelListener::KindKept, request).text;
    case ScriptEntry::ScriptRowAppend: return RunOperation(plugin, row, PanelListener::Common, request).text;
    default: break;
  }
  if (row.panel == PanelListener::TagNotifyOn || row.panel == PanelListener::TagNotifyOff)
    return SwitchTagNotification(plugin, row, request);
  return RunOperation(plugin, row, row.panel, request).text;
}

// A surrogate's own three bytes, which are not valid UTF-8.
void AppendSurrogateBytes(char16_t unit, std::string& text) {
  text += static_cast<char>(0xE0 | (unit >> 12));
  text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (unit & 0x3F));
}

// The script's text as UTF-8. A script's text may hold a surrogate without its pair, which no
// UTF-8 text can: it keeps its own three bytes, so that the request is refused as a text that is
// not valid UTF-8 rather than read with a replacement character in its place.
std::string ScriptRequestText(const ai::UnicodeString& input) {
  const std::u16string& units = input.as_UTF16();
  std::string text;
  auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  for (size_t i = 0; i < units.size(); ++i) {
    if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
      utf8::utf16to8(units.begin() + i, units.begin() + i + 2, std::back_inserter(text));
      ++i;
    } else if (isHigh(units[i]) || isLow(units[i])) {
      AppendSurrogateBytes(units[i], text);
    } else {
      utf8::append(char32_t(units[i]), std::back_inserter(text));
    }
  }
  return text;
}

}  // namespace

AIErr TolvUtilsPlugin::Message(const char* caller, const char* selector, void* message) {
  if (caller == nullptr || std::strcmp(caller, kAIScriptCaller) != 0) return Plugin::Message(caller, selector, message);
  if (!activeInstance) return kUnhandledMsgErr;
  auto* script = static_cast<AIScriptMessage*>(message);
  const std::string name = selector ? selector : "";
  std::string request = ScriptRequestText(script->input);
  if (request.empty()) request = "{}";
  auto found = EventProcessors().find(name);
  std::string reply =
      found == EventProcessors().end() ? UnknownEventReply(name) : Serve(*this, *found->second, request);
  script->output = ai::UnicodeString(reply);
  return kNoErr;
}
