// The checks of a scenario's "expect" on a document: the selection, the host's tag entries, the
// art as the native format writes it, the bounds of art, the order of the art, the layers, and its undo history;
// and which document is current.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace host {

// The keys of `expect` that concern the documents ("current", "selected", "hostTags", "art",
// "bounds", "order", "layers", "undoSteps", "modified"), on the open document that "document" names or
// else the current one; returns one message per check that failed.
std::vector<std::string> CheckDocument(const nlohmann::json& expect);

}  // namespace host
