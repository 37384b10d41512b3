// Isolation mode: editing part of the current document apart from the rest.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AIIsolationModeSuite {
  // The kind of isolation the current document is in: 0 when it is not isolating, the host's
  // other kinds (2 among them) by what is isolated. The stand-in isolates nothing itself: it
  // reports the kind the document was given. kNoDocumentErr without a current document.
  AIErr (*GetIsolationModeKind)(int32_t* kind);
};

extern const AIIsolationModeSuite* sAIIsolationMode;
