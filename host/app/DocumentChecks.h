// The checks of a scenario's "expect" on the current document: the selection, the host's tag
// entries, the art as the native format writes it, the order of the art, and its undo history.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace host {

// The keys of `expect` that concern the document ("selected", "hostTags", "art", "order",
// "undoSteps", "modified");
// returns one message per check that failed.
std::vector<std::string> CheckDocument(const nlohmann::json& expect);

}  // namespace host
