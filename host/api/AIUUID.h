// UUIDs of art objects. A UUID reference stays valid for the whole run.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIUUIDOpaque;
using AIUUIDRef = const AIUUIDOpaque*;

struct AIUUIDSuite {
  AIErr (*GetArtUUID)(AIArtHandle art, AIUUIDRef* uuid);
  AIErr (*GetUUIDText)(AIUUIDRef uuid, ai::UnicodeString* text);
};

extern const AIUUIDSuite* sAIUUID;
