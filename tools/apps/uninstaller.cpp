/*
 * Hands RunUninstaller to RunOnThisPlatform and exits with its result.
 */
#include "Flows.h"
#include "ToolMain.h"

int main() { return zelvo::RunOnThisPlatform(zelvo::RunUninstaller); }
