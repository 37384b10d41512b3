// What `run --replies` prints for each step of a scenario: the step's action and request, then
// what came back (the script reply, the events the plug-ins sent, the messages shown to the user).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "HostSession.h"
#include "runtime/Application.h"

namespace host {

struct StepOutput {
  std::optional<ScriptReply> reply;  // script steps only
  std::vector<PanelEvent> events;
  std::vector<NotifyResult> results;    // notify steps only
  std::vector<std::string> messages;    // shown to the user
  std::vector<ExpandCall> expandCalls;  // made by the plug-ins, in order
};

// "step N: ACTION ARGUMENT [REQUEST]", then one indented line for the reply, one for each event
// and one for each message.
void PrintStepOutput(std::ostream& out, size_t number, const nlohmann::json& step, const StepOutput& output);

}  // namespace host
