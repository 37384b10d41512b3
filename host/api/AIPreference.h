// Host preferences, each named by a prefix and a suffix.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// Getters answer kNotFoundErr and leave the out value alone when the preference was never set.
struct AIPreferenceSuite {
  AIErr (*GetBooleanPreference)(const char* prefix, const char* suffix, bool* value);
  AIErr (*PutBooleanPreference)(const char* prefix, const char* suffix, bool value);
  AIErr (*GetIntegerPreference)(const char* prefix, const char* suffix, int32_t* value);
  AIErr (*PutIntegerPreference)(const char* prefix, const char* suffix, int32_t value);
  AIErr (*GetRealPreference)(const char* prefix, const char* suffix, double* value);
  AIErr (*PutRealPreference)(const char* prefix, const char* suffix, double value);
  AIErr (*GetStringPreference)(const char* prefix, const char* suffix, ai::UnicodeString* value);
  AIErr (*PutStringPreference)(const char* prefix, const char* suffix, const ai::UnicodeString* value);
  // Whether a value of any type was ever set.
  AIErr (*PreferenceExists)(const char* prefix, const char* suffix, bool* exists);
};

extern const AIPreferenceSuite* sAIPreference;
