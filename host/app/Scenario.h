// Scenario files: a host set-up, documents, and steps on the script and panel roads, with
// notifications and timer ticks, each with the replies, events and effects it must produce.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/World.h"

namespace host {

struct ScenarioOptions {
  std::string defaultPlugin;                 // every copy is loaded from it
  std::vector<std::string> open;             // opened before the scenario's own documents
  std::vector<std::string> swatchLibraries;  // opened before the scenario's own libraries
  std::optional<std::string> save;           // the current document is saved there after the last step
  bool replies = false;                      // print each step's request and what came back
  World world;                               // the clock and seed of the command line; the scenario's own win
};

enum class ScenarioOutcome {
  Held,              // every check held
  ChecksFailed,      // a check failed
  UnexpectedErrors,  // with replies: every check held, but a step answered an error it doesn't check for
};

// Runs the scenario; prints one line per failed check and a summary to the stream, and with
// `replies` a line on standard error for each step that answered an error its checks don't
// expect. Throws std::runtime_error for a file that can't be read or is not a scenario
// (ScenarioSchema.h), before anything runs.
ScenarioOutcome RunScenario(const std::string& path, const ScenarioOptions& options, std::ostream& out);

}  // namespace host
