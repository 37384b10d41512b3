// Scenario files: a host set-up, documents, and steps on the script and panel roads, with
// notifications and timer ticks, each with the replies, events and effects it must produce.
#pragma once

#include <string>

namespace host {

struct ScenarioOptions {
  std::string defaultPlugin;
};

// Runs the scenario; prints one line per failed check and a summary to the stream. Returns true
// when every check held. Throws std::runtime_error for a scenario that can't be read.
bool RunScenario(const std::string& path, const ScenarioOptions& options, std::ostream& out);

}  // namespace host
