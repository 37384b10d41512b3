// Whether the host may show dialogs while a plug-in works.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

enum ASInteractionAllowed : int32_t {
  kASInteractWithNone = -1,
  kASInteractWithSelf = 0,
  kASInteractWithLocal = 1,
  kASInteractWithAll = 2,
};

struct ASUserInteractionSuite {
  AIErr (*GetInteractionAllowed)(ASInteractionAllowed* level);
  AIErr (*SetInteractionAllowed)(ASInteractionAllowed level);
};

extern const ASUserInteractionSuite* sASUserInteraction;
