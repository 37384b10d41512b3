// The form of a scenario file (docs/scenario-format.md), checked before anything runs, so that a
// misspelt key or a value of the wrong type is never skipped in silence.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace host {

// Throws io::FormatError naming the place and the fault ("step 3, expect: unknown key
// \"selectd\""), or saying that the JSON is a document rather than a scenario.
void CheckScenario(const nlohmann::json& scenario);

}  // namespace host
