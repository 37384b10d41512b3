// The live effects the application offers (drop shadow, feather, ...), in the order of its
// effect list.
#pragma once

#include "SuiteIds.h"
#include "sdk/AITypes.h"
#include "sdk/UnicodeString.h"

struct LiveEffectObject;
using AILiveEffectHandle = const LiveEffectObject*;

struct AILiveEffectSuite {
  AIErr (*CountLiveEffects)(int32_t* count);
  // kBadParameterErr for an index outside the count.
  AIErr (*GetNthLiveEffect)(int32_t index, AILiveEffectHandle* effect);
  // kInvalidHandleErr for a handle that is not one of the application's effects.
  AIErr (*GetLiveEffectName)(AILiveEffectHandle effect, ai::UnicodeString* name);
};

extern const AILiveEffectSuite* sAILiveEffect;
