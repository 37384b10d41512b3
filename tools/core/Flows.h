#pragma once
// The three tools, each one whole run from start to exit status.
#include "System.h"
#include "ToolBundle.h"

namespace zelvo {

// 0 the package was opened; 1 the bundle is incomplete or the package could not be opened;
// 2 the user cancelled or a check stopped the installation.
int RunInstaller(System& system, const ToolBundle& bundle);

// 0 nothing found, cancelled, or the legacy files are gone; 1 on every failure.
int RunLegacyUninstaller(System& system, const ToolBundle& bundle);

// 0 nothing found, cancelled, or a verified removal; 1 on every failure.
int RunUninstaller(System& system, const ToolBundle& bundle);

}  // namespace zelvo
