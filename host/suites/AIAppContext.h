// Application contexts: a plug-in pushes one around every piece of work it does outside a
// message the host sent it (panel events, for instance).
#pragma once

#include "sdk/AITypes.h"
#include "SuiteIds.h"

struct AIAppContextOpaque;
using AIAppContextHandle = AIAppContextOpaque*;

struct AIAppContextSuite {
  AIErr (*PushAppContext)(SPPluginRef self, AIAppContextHandle* context);
  AIErr (*PopAppContext)(AIAppContextHandle context);
};

extern const AIAppContextSuite* sAIAppContext;
