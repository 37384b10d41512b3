/*
 * Converts between the host's stored Value, a variant, and the plain types and handles that suite
 * calls pass. Reading goes through one helper that tests which alternative the variant holds and
 * then applies a small conversion; making a value returns an optional that is empty when the input
 * can't be used. Dictionaries and arrays cross as references to the same object in both
 * directions, so copying them is left to the code that stores the value. Making a fill or stroke
 * style also depends on which document is current.
 */
#include "EntryValues.h"

#include "ColorValues.h"
#include "ModelHandles.h"

namespace host {
namespace {

// GetType and GetEntryType cast the host's type number straight to the plug-in's, with no table
// between them. If the two lists drift apart, the build stops here instead of plug-ins being told
// wrong types.
static_assert(kIntegerType == int(ValueType::Integer) && kBooleanType == int(ValueType::Boolean) &&
              kRealType == int(ValueType::Real) && kStringType == int(ValueType::String) &&
              kUnicodeStringType == int(ValueType::UnicodeString) && kArrayType == int(ValueType::Array) &&
              kDictType == int(ValueType::Dictionary) && kArtType == int(ValueType::Art) &&
              kFillStyleType == int(ValueType::FillStyle) && kStrokeStyleType == int(ValueType::StrokeStyle));

// The variant has to hold exactly T; otherwise *out stays untouched. A null out is not tested
// here, as the suite calls refuse it before they call Read. Callers name both template arguments
// because a lambda converts to the function pointer only when nothing has to be deduced from it.
template <typename T, typename Out>
AIErr ReadAs(const Value& value, Out* out, Out (*convert)(const T&)) {
  const T* stored = std::get_if<T>(&value);
  if (stored == nullptr) return kWrongEntryTypeErr;
  *out = convert(*stored);
  return kNoErr;
}

}  // namespace

AIErr Read(const Value& v, int32_t* out) {
  return ReadAs<int32_t, int32_t>(v, out, [](const int32_t& x) { return x; });
}
AIErr Read(const Value& v, bool* out) {
  return ReadAs<bool, bool>(v, out, [](const bool& x) { return x; });
}
// Numbers are not converted: a value holding the int32_t 3 answers kWrongEntryTypeErr here, not
// 3.0.
AIErr Read(const Value& v, double* out) {
  return ReadAs<double, double>(v, out, [](const double& x) { return x; });
}
// The lambda has to take the string by reference: c_str() of a copy would dangle as soon as the
// conversion returned.
AIErr Read(const Value& v, const char** out) {
  return ReadAs<std::string, const char*>(v, out, [](const std::string& x) { return x.c_str(); });
}
AIErr Read(const Value& v, ai::UnicodeString* out) {
  return ReadAs<ai::UnicodeString, ai::UnicodeString>(v, out, [](const ai::UnicodeString& x) { return x; });
}
// The handle stands for the stored dictionary itself, so changes made through it are seen by
// whoever else holds that dictionary.
AIErr Read(const Value& v, AIDictionaryRef* out) {
  return ReadAs<Ref<DictionaryObject>, AIDictionaryRef>(
      v, out, [](const Ref<DictionaryObject>& x) -> AIDictionaryRef { return HandOut(x.get()); });
}
AIErr Read(const Value& v, AIArrayRef* out) {
  return ReadAs<Ref<ArrayObject>, AIArrayRef>(v, out,
                                              [](const Ref<ArrayObject>& x) -> AIArrayRef { return HandOut(x.get()); });
}
AIErr Read(const Value& v, AIFillStyle* out) {
  return ReadAs<FillStyleEntry, AIFillStyle>(v, out, [](const FillStyleEntry& x) { return ToAIFillStyle(x); });
}
AIErr Read(const Value& v, AIStrokeStyle* out) {
  return ReadAs<StrokeStyleEntry, AIStrokeStyle>(v, out, [](const StrokeStyleEntry& x) { return ToAIStrokeStyle(x); });
}

std::optional<Value> Make(int32_t v) { return v; }
// Without this overload a bool would be promoted and stored as an int32_t, and reading it back as
// a bool would fail.
std::optional<Value> Make(bool v) { return v; }
std::optional<Value> Make(double v) { return v; }
// The text is copied, so the plug-in's buffer may go away afterwards. An empty string is a value
// like any other; only null gives nullopt.
std::optional<Value> Make(const char* v) { return v ? std::optional<Value>(std::string(v)) : std::nullopt; }
std::optional<Value> Make(const ai::UnicodeString* v) { return v ? std::optional<Value>(*v) : std::nullopt; }
// The value refers to the caller's dictionary and keeps no copy of it; PutItem makes the copy when
// it stores the value in an array.
std::optional<Value> Make(AIDictionaryRef v) {
  DictionaryObject* live = Live(v);
  return live ? std::optional<Value>(Ref(live)) : std::nullopt;
}
std::optional<Value> Make(AIArrayRef v) {
  ArrayObject* live = Live(v);
  return live ? std::optional<Value>(Ref(live)) : std::nullopt;
}
// Takes the value out of the entry, so what gets stored doesn't depend on the entry object, which
// may be released afterwards.
std::optional<Value> Make(AIEntryRef v) {
  const EntryObject* live = Live(v);
  return live ? std::optional<Value>(live->value) : std::nullopt;
}
// The style is converted for the current document even when the value is meant for an array of
// another one, so the same style can be accepted or refused depending on which document is
// current.
std::optional<Value> Make(const AIFillStyle* v) {
  std::optional<FillStyleEntry> held = v ? FromAIFillStyle(*v, CurrentDocument()) : std::nullopt;
  return held ? std::optional<Value>(*held) : std::nullopt;
}
std::optional<Value> Make(const AIStrokeStyle* v) {
  std::optional<StrokeStyleEntry> held = v ? FromAIStrokeStyle(*v, CurrentDocument()) : std::nullopt;
  return held ? std::optional<Value>(*held) : std::nullopt;
}

}  // namespace host
