#include "ScenarioReplies.h"

#include <nlohmann/json.hpp>

namespace host {
namespace {

using nlohmann::json;

const char* const kPrintedActions[] = {"script", "panel", "notify", "ticks", "select", "stop", "reload"};

// The action's argument as given: names and texts bare (line breaks shown as \n, so that a step
// keeps to its lines), anything else as compact JSON.
std::string Bare(const json& value) {
  if (!value.is_string()) return value.dump();
  std::string text;
  for (char c : value.get<std::string>()) {
    if (c == '\n') text += "\\n";
    else if (c == '\r') text += "\\r";
    else text += c;
  }
  return text;
}

// The request as it was sent: a JSON request as its compact text, a text as it stands.
std::string SentRequest(const json& step, const std::string& action) {
  auto request = step.find("request");
  if (request != step.end()) return request->is_null() ? "(no data)" : Bare(*request);
  if (action == "panel") return "{}";
  return "";
}

std::string ActionLine(const json& step) {
  for (const char* action : kPrintedActions) {
    auto value = step.find(action);
    if (value == step.end()) continue;
    if (std::string(action) == "stop") return action;
    std::string line = std::string(action) + " " + Bare(*value);
    const std::string request = SentRequest(step, action);
    if (!request.empty()) line.append(" ").append(request);
    return line;
  }
  return "";
}

}  // namespace

void PrintStepOutput(std::ostream& out, size_t number, const json& step, const StepOutput& output) {
  out << "step " << number << ": " << ActionLine(step) << "\n";
  if (output.reply) out << "  " << (output.reply->answered ? "reply: " + output.reply->output : "no reply") << "\n";
  for (const PanelEvent& event : output.events) {
    out << "  event: " << event.type << " " << event.extensionId.value_or("(none)") << " " << event.data.value_or("")
        << "\n";
  }
  for (const std::string& message : output.messages) out << "  message: " << message << "\n";
}

}  // namespace host
