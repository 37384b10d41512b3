// Dictionaries: typed entries under keys. Art objects and documents have one each; plug-ins can
// make free-standing ones. Storing a dictionary, an array or art in an entry stores a copy;
// reading one back gives the stored object itself, and changes to it are changes of the
// document (they can be undone). Every dictionary reference handed out is released once.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIDictKeyOpaque;
struct AIEntryOpaque;
struct AIArrayOpaque;
using AIDictKey = const AIDictKeyOpaque*;  // the same text always gives the same key
using AIEntryRef = AIEntryOpaque*;
using AIArrayRef = AIArrayOpaque*;

enum AIEntryType : int16_t {
  kIntegerType = 0,
  kBooleanType = 1,
  kRealType = 2,
  kStringType = 3,
  kUnicodeStringType = 4,
  kArrayType = 5,
  kDictType = 6,
  kArtType = 7,
  kFillStyleType = 8,    // AIFillStyle
  kStrokeStyleType = 9,  // AIStrokeStyle
};

// A typed read of an entry of another type.
inline constexpr AIErr kWrongEntryTypeErr = FourCharCode("TYP?");

// Reads of a missing key answer kNotFoundErr. References that are not live: kInvalidHandleErr.
struct AIDictionarySuite {
  AIErr (*CreateDictionary)(AIDictionaryRef* dictionary);
  // A free-standing copy (stored art is copied too).
  AIErr (*CopyDictionary)(AIDictionaryRef source, AIDictionaryRef* copy);
  AIErr (*Release)(AIDictionaryRef dictionary);

  AIErr (*Key)(const char* text, AIDictKey* key);
  AIErr (*GetKeyText)(AIDictKey key, const char** text);
  AIErr (*IsKnown)(AIDictionaryRef dictionary, AIDictKey key, bool* known);
  AIErr (*Count)(AIDictionaryRef dictionary, int32_t* count);
  AIErr (*DeleteEntry)(AIDictionaryRef dictionary, AIDictKey key);
  AIErr (*GetEntryType)(AIDictionaryRef dictionary, AIDictKey key, int16_t* type);
  AIErr (*GetEntry)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef* entry);  // released by the caller
  AIErr (*SetEntry)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef entry);

  AIErr (*GetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t* value);
  AIErr (*SetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t value);
  AIErr (*GetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, bool* value);
  AIErr (*SetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, bool value);
  AIErr (*GetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, double* value);
  AIErr (*SetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, double value);
  // The text stays valid until the entry changes.
  AIErr (*GetStringEntry)(AIDictionaryRef dictionary, AIDictKey key, const char** value);
  AIErr (*SetStringEntry)(AIDictionaryRef dictionary, AIDictKey key, const char* value);
  AIErr (*GetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key, ai::UnicodeString* value);
  AIErr (*SetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key, const ai::UnicodeString* value);
  AIErr (*GetDictEntry)(AIDictionaryRef dictionary, AIDictKey key, AIDictionaryRef* value);  // released by the caller
  AIErr (*SetDictEntry)(AIDictionaryRef dictionary, AIDictKey key, AIDictionaryRef value);
  AIErr (*GetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef* value);  // released by the caller
  AIErr (*SetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef value);

  // Stores a copy of the art (only in a document's dictionary, or an art object's).
  AIErr (*SetArtEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArtHandle art);
  // Places a copy of the stored art into the document at the paint order, giving the new art.
  AIErr (*PlaceArtEntry)(AIDictionaryRef dictionary, AIDictKey key, int16_t paintOrder, AIArtHandle prep,
                         AIArtHandle* newArt);
};

extern const AIDictionarySuite* sAIDictionary;
