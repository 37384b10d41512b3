// Arrays: ordered lists of typed entries, stored in dictionaries.
#pragma once

#include "AIDictionary.h"

// Indices run from 0; an index outside the array answers kBadParameterErr (insert accepts the
// count, which appends).
struct AIArraySuite {
  AIErr (*CreateArray)(AIArrayRef* array);
  AIErr (*Release)(AIArrayRef array);
  AIErr (*Count)(AIArrayRef array, int32_t* count);
  AIErr (*GetEntryType)(AIArrayRef array, int32_t index, int16_t* type);
  AIErr (*GetEntry)(AIArrayRef array, int32_t index, AIEntryRef* entry);  // released by the caller
  AIErr (*SetEntry)(AIArrayRef array, int32_t index, AIEntryRef entry);
  AIErr (*InsertEntry)(AIArrayRef array, int32_t index, AIEntryRef entry);
  AIErr (*DeleteEntry)(AIArrayRef array, int32_t index);

  AIErr (*GetIntegerEntry)(AIArrayRef array, int32_t index, int32_t* value);
  AIErr (*AppendIntegerEntry)(AIArrayRef array, int32_t value);
  AIErr (*GetBooleanEntry)(AIArrayRef array, int32_t index, bool* value);
  AIErr (*AppendBooleanEntry)(AIArrayRef array, bool value);
  AIErr (*GetRealEntry)(AIArrayRef array, int32_t index, double* value);
  AIErr (*AppendRealEntry)(AIArrayRef array, double value);
  AIErr (*GetStringEntry)(AIArrayRef array, int32_t index, const char** value);
  AIErr (*AppendStringEntry)(AIArrayRef array, const char* value);
  AIErr (*GetUnicodeStringEntry)(AIArrayRef array, int32_t index, ai::UnicodeString* value);
  AIErr (*AppendUnicodeStringEntry)(AIArrayRef array, const ai::UnicodeString* value);
};

extern const AIArraySuite* sAIArray;
