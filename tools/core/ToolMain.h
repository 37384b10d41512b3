#pragma once
#include "System.h"
#include "ToolBundle.h"

namespace zelvo {

// Runs a tool's flow on this platform: the shell's start-up, then the flow over the platform's
// system and the bundle found from the executable's own path. Answers the exit status.
using ToolFlow = int (*)(System& system, const ToolBundle& bundle);
int RunOnThisPlatform(ToolFlow flow);

}  // namespace zelvo
