// How entry values cross the suites: Read hands a stored value out as the type a plug-in asked
// for (kWrongEntryTypeErr for another type), Make turns what a plug-in passes into a value
// (nullopt for a null or dead reference). Host side only.
#pragma once

#include <optional>

#include "AIDictionary.h"
#include "AIEntry.h"
#include "AIFillStrokeStyles.h"
#include "model/Dictionary.h"

namespace host {

AIErr Read(const Value& value, int32_t* out);
AIErr Read(const Value& value, bool* out);
AIErr Read(const Value& value, double* out);
AIErr Read(const Value& value, const char** out);  // valid while the value is
AIErr Read(const Value& value, ai::UnicodeString* out);
AIErr Read(const Value& value, AIDictionaryRef* out);  // one more reference, released by the caller
AIErr Read(const Value& value, AIArrayRef* out);       // one more reference, released by the caller
AIErr Read(const Value& value, AIFillStyle* out);
AIErr Read(const Value& value, AIStrokeStyle* out);

std::optional<Value> Make(int32_t value);
std::optional<Value> Make(bool value);
std::optional<Value> Make(double value);
std::optional<Value> Make(const char* value);
std::optional<Value> Make(const ai::UnicodeString* value);
std::optional<Value> Make(AIDictionaryRef value);
std::optional<Value> Make(AIArrayRef value);
std::optional<Value> Make(AIEntryRef value);
// Also nullopt for a colour the current document can't hold and more than six dashes.
std::optional<Value> Make(const AIFillStyle* value);
std::optional<Value> Make(const AIStrokeStyle* value);

}  // namespace host
