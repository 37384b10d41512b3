// What `run --replies` prints for each step of a scenario: the step's action and request, then
// what came back (the script reply, the events the plug-ins sent).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "HostSession.h"

namespace host {

struct StepOutput {
  std::optional<ScriptReply> reply;  // script steps only
  std::vector<PanelEvent> events;
  std::vector<NotifyResult> results;  // notify steps only
};

// "step N: ACTION ARGUMENT", then one indented line for the reply and one for each event.
void PrintStepOutput(std::ostream& out, size_t number, const nlohmann::json& step, const StepOutput& output);

}  // namespace host
