// Entries: single typed values, read from and stored into dictionaries and arrays. An entry made
// here, or read from a dictionary or array, is released once by its holder.
#pragma once

#include "AIDictionary.h"
#include "AIFillStrokeStyles.h"

// Conversions from an entry of another type answer kWrongEntryTypeErr.
struct AIEntrySuite {
  AIErr (*Release)(AIEntryRef entry);
  AIErr (*GetType)(AIEntryRef entry, int16_t* type);
  AIErr (*ToInteger)(AIEntryRef entry, int32_t* value);
  AIErr (*FromInteger)(int32_t value, AIEntryRef* entry);
  AIErr (*ToBoolean)(AIEntryRef entry, bool* value);
  AIErr (*FromBoolean)(bool value, AIEntryRef* entry);
  AIErr (*ToReal)(AIEntryRef entry, double* value);
  AIErr (*FromReal)(double value, AIEntryRef* entry);
  AIErr (*ToString)(AIEntryRef entry, const char** value);  // valid while the entry is held
  AIErr (*FromString)(const char* value, AIEntryRef* entry);
  AIErr (*ToUnicodeString)(AIEntryRef entry, ai::UnicodeString* value);
  AIErr (*FromUnicodeString)(const ai::UnicodeString* value, AIEntryRef* entry);
  AIErr (*ToDict)(AIEntryRef entry, AIDictionaryRef* value);  // released by the caller
  AIErr (*FromDict)(AIDictionaryRef value, AIEntryRef* entry);
  AIErr (*ToArray)(AIEntryRef entry, AIArrayRef* value);  // released by the caller
  AIErr (*FromArray)(AIArrayRef value, AIEntryRef* entry);
  // Fill and stroke styles. Making one answers kBadParameterErr for a colour the current document
  // can't hold (without a document: a custom colour, pattern or gradient) and for more than six
  // dashes.
  AIErr (*ToFillStyle)(AIEntryRef entry, AIFillStyle* value);
  AIErr (*FromFillStyle)(const AIFillStyle* value, AIEntryRef* entry);
  AIErr (*ToStrokeStyle)(AIEntryRef entry, AIStrokeStyle* value);
  AIErr (*FromStrokeStyle)(const AIStrokeStyle* value, AIEntryRef* entry);
};

extern const AIEntrySuite* sAIEntry;
