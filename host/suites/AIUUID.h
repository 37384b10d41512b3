// UUIDs of art objects. A UUID reference stays valid for the whole run.
#pragma once

#include "SuiteIds.h"
#include "sdk/AITypes.h"
#include "sdk/UnicodeString.h"

struct UUIDObject;
using AIUUIDRef = const UUIDObject*;

struct AIUUIDSuite {
  AIErr (*GetArtUUID)(AIArtHandle art, AIUUIDRef* uuid);
  AIErr (*GetUUIDText)(AIUUIDRef uuid, ai::UnicodeString* text);
};

extern const AIUUIDSuite* sAIUUID;
