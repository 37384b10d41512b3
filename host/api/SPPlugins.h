// The host's record of loaded plug-ins: their registered names and whether they stay in memory.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct SPPluginsSuite {
  AIErr (*SetPluginName)(SPPluginRef self, const char* name);
  AIErr (*GetPluginName)(SPPluginRef self, const char** name);
  AIErr (*SetPluginLocked)(SPPluginRef self, bool locked);
};

extern const SPPluginsSuite* sSPPlugins;
