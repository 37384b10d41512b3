/*
 * Turns a played action into one JSON line for the log and looks values up in parameter lists.
 * ActionPlayLine walks the parameters in the order they were set and lets the type tag choose both
 * the type name and the JSON value, so a key set twice appears twice. The ordered JSON type keeps
 * the fields in the order written here.
 */
#include "runtime/ActionPlays.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace host {
namespace {

const char* ActionTypeName(ActionValueType type) {
  switch (type) {
    case ActionValueType::Integer: return "integer";
    case ActionValueType::Real: return "real";
    case ActionValueType::Boolean: return "boolean";
    case ActionValueType::String: return "string";
    case ActionValueType::Unicode: return "unicode";
    case ActionValueType::Enum: return "enum";
  }
  return "";
}

// The user and permissions passwords of a PDF.
bool IsPasswordKey(ActionParamKeyID key) { return key == ActionKey("usps") || key == ActionKey("msps"); }

nlohmann::ordered_json ActionValueJson(const ActionParameter& parameter) {
  switch (parameter.type) {
    case ActionValueType::Real: return parameter.real;
    case ActionValueType::Boolean: return parameter.number != 0;
    case ActionValueType::String:
    case ActionValueType::Unicode: return parameter.text;
    default: return parameter.number;
  }
}

}  // namespace

std::string ActionKeyText(ActionParamKeyID key) {
  std::string text(4, ' ');
  // The high byte comes first, with shifts of 24, 16, 8 and 0: 0x75737073 gives "usps".
  for (int i = 0; i < 4; ++i) text[static_cast<size_t>(i)] = static_cast<char>((key >> (24 - 8 * i)) & 0xFFU);
  return text;
}

const ActionParameter* FindActionParameter(const std::vector<ActionParameter>& parameters, ActionParamKeyID key) {
  // Searching from the back lets the latest value win: a key set to 1 and then 2 finds the 2. The
  // result points into the vector, so it holds only until the vector changes.
  const auto found = std::find_if(parameters.rbegin(), parameters.rend(),
                                  [key](const ActionParameter& parameter) { return parameter.key == key; });
  return found == parameters.rend() ? nullptr : &*found;
}

std::string ActionPlayLine(const ActionPlay& play) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
  for (const ActionParameter& parameter : play.parameters) {
    nlohmann::ordered_json entry{{"key", ActionKeyText(parameter.key)}, {"type", ActionTypeName(parameter.type)}};
    // The key and type are still logged, which shows that a password was set.
    if (!IsPasswordKey(parameter.key)) entry["value"] = ActionValueJson(parameter);
    parameters.push_back(std::move(entry));
  }
  const nlohmann::ordered_json line{
      {"event", play.event}, {"dialogStatus", play.dialogStatus}, {"parameters", parameters}};
  // Texts the host can't show as UTF-8 are replaced, never a reason to lose the log.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace host
