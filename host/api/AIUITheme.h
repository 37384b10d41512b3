// The colours of the host's user interface theme.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Channels run from 0 to 1.
struct AIUIThemeColor {
  AIReal alpha = 1;
  AIReal red = 0;
  AIReal green = 0;
  AIReal blue = 0;
};

struct AIUIThemeSuite {
  // colorNumber 0 background, 1 text, 2 focus, 3 input text, 4 input background.
  AIErr (*GetUIThemeColor)(int32_t themeSet, int32_t colorNumber, AIUIThemeColor* color);
};

extern const AIUIThemeSuite* sAIUITheme;
