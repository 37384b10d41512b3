// Messages the host shows to its user.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIUserSuite {
  // Shows the text to the user in a message that the user dismisses before work goes on.
  AIErr (*ShowMessage)(const ai::UnicodeString* text);
};

extern const AIUserSuite* sAIUser;
