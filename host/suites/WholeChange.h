// Changes the suites make in several steps (expanding, outlining, combining, placing) happen whole
// or not at all where the nesting limits are concerned (model/Nesting.h).
#pragma once

#include <functional>

#include "AITypes.h"

namespace host {

// Runs the change; when the nesting limits refused any of its steps, takes back every step it
// took, in every document, and answers kArtTooDeepErr.
AIErr WholeOrNothing(const std::function<AIErr()>& change);

}  // namespace host
