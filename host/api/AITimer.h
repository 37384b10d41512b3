// Timers: the host sends a timer message every period, counted in ticks of 1/60 second.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

inline constexpr int32_t kTicksPerSecond = 60;

struct AITimerSuite {
  AIErr (*AddTimer)(SPPluginRef self, const char* name, int32_t period, AITimerHandle* timer);
  AIErr (*SetTimerActive)(AITimerHandle timer, bool active);
  AIErr (*GetTimerActive)(AITimerHandle timer, bool* active);
  AIErr (*GetTimerPeriod)(AITimerHandle timer, int32_t* period);
};

extern const AITimerSuite* sAITimer;
