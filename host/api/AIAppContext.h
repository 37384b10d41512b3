// Application contexts: a plug-in pushes one around every piece of work it does outside a
// message the host sent it (panel events, for instance).
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AIAppContextOpaque;
using AIAppContextHandle = AIAppContextOpaque*;

// Contexts nest and end in reverse order. While a document's context is suspended, other
// documents can be opened, made current, changed and closed; resuming makes it current again.
struct AIAppContextSuite {
  AIErr (*PushAppContext)(SPPluginRef self, AIAppContextHandle* context);
  AIErr (*PopAppContext)(AIAppContextHandle context);
  AIErr (*SuspendDocumentContext)(AIDocumentHandle document, AIAppContextHandle* context);
  AIErr (*ResumeDocumentContext)(AIDocumentHandle document, AIAppContextHandle context);
};

extern const AIAppContextSuite* sAIAppContext;
