// The live effects the application offers (drop shadow, feather, ...), in the order of its
// effect list.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AILiveEffectOpaque;
using AILiveEffectHandle = const AILiveEffectOpaque*;

struct AILiveEffectSuite {
  AIErr (*CountLiveEffects)(int32_t* count);
  // kBadParameterErr for an index outside the count.
  AIErr (*GetNthLiveEffect)(int32_t index, AILiveEffectHandle* effect);
  // kInvalidHandleErr for a handle that is not one of the application's effects.
  AIErr (*GetLiveEffectName)(AILiveEffectHandle effect, ai::UnicodeString* name);
};

extern const AILiveEffectSuite* sAILiveEffect;
