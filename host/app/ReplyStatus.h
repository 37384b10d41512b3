// Whether a reply tells of a failed request, for exit statuses a script can use.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace host {

// The status of `call` (and of `run --replies`) when the plug-in answered with an error.
inline constexpr int kErrorReplyStatus = 3;

// A JSON object that holds "error" (not null) or, as a batch reply does, "errorsPresent": true.
bool HoldsError(const nlohmann::json& reply);
// The same for a reply text; a text that is not JSON holds none.
bool ReplyHoldsError(const std::string& text);

}  // namespace host
