// The application's live effects by name, for the suites that keep effects in appearances.
#pragma once

#include <string>

#include "AILiveEffect.h"

namespace host {

// Null for a name the application has no effect of.
AILiveEffectHandle FindLiveEffect(const std::string& name);
// Empty for a handle that is not one of the application's effects (null included).
std::string LiveEffectName(AILiveEffectHandle effect);

}  // namespace host
