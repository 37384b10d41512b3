/*
 * Carries one live effect between a JSON record, the Effect struct and the host's parser effect
 * with its parameter dictionary. Reading from the host walks the dictionary and turns scalars into
 * text under keys such as "R size"; MakeAIParserEffect goes the other way and lets the letter pick
 * the typed setter. Merging lays one record over another, with the defaults of a new name as a
 * layer in between. Host effects are found by name through a map of remembered places, the one
 * piece of state that outlives a call.
 */
#include "Effect.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <locale>
#include <sstream>
#include <unordered_map>

#include "AIDictionaryIterator.h"
#include "AIEntry.h"
#include "AILiveEffect.h"
#include "DictionaryRefGuard.h"
#include "EffectDefaults.h"
#include "base/BadInput.h"
#include "base/JsonReaders.h"
#include "base/TextHelpers.h"

namespace {

constexpr const char* kFillColorPrefix = "FillColor";
constexpr const char* kStrokeColorPrefix = "StrokeColor";

template <typename Number>
Number ReadNumber(const std::string& text) {
  std::istringstream stream(text);
  // Without the classic locale the stream would take the global one, where the decimal mark may be
  // a comma and "0.5" would read as 0.
  stream.imbue(std::locale::classic());
  Number value = 0;
  stream >> value;  // a failed extraction leaves 0, an out-of-range one the nearest limit
  return value;
}

// Widened before the addition, so that the largest index, 2147483647, becomes 2147483648 instead
// of overflowing.
int64_t ToJsonPosition(int32_t position) { return int64_t{position} + 1; }

// Reads "FillColor KEY" and "StrokeColor KEY" colour parameters; other keys are passed over.
void ReadColorParameter(const std::string& key, const nlohmann::json& value, Effect& effect) {
  // Only the first blank splits the key, so a host key may hold blanks itself: "FillColor a b"
  // gives the host key "a b". A text with nothing before or after that blank is no colour key.
  const size_t blank = key.find(' ');
  if (blank == std::string::npos || blank == 0 || blank + 1 == key.size()) return;
  const std::string prefix = key.substr(0, blank);
  if (prefix != kFillColorPrefix && prefix != kStrokeColorPrefix) return;
  bool found = false;
  PFieldColor color(value, found);
  if (!color.Check()) return;
  (prefix == kFillColorPrefix ? effect.fillColors : effect.strokeColors)[key.substr(blank + 1)] = color;
}

// Colour parameters come as entries; scalars are read straight from the dictionary.
void ReadColorEntry(AIDictionaryIterator iterator, int16_t type, const std::string& name, Effect& effect) {
  AIEntryRef entry = nullptr;
  if (sAIDictionaryIterator->GetEntry(iterator, &entry) != kNoErr) return;
  AIFillStyle fill;
  AIStrokeStyle stroke;
  if (type == kFillStyleType && sAIEntry->ToFillStyle(entry, &fill) == kNoErr)
    effect.fillColors[name] = PFieldColor(fill.color);
  else if (type == kStrokeStyleType && sAIEntry->ToStrokeStyle(entry, &stroke) == kNoErr)
    effect.strokeColors[name] = PFieldColor(stroke.color);
  // Reached after a failed conversion too, so the reference from GetEntry is given back whenever
  // there was one.
  sAIEntry->Release(entry);
}

// Sets the parameter of the type letter and the host's key.
void SetParameter(Effect& effect, char letter, const char* key, std::string value) {
  // The braces make a text of two characters, "I " for the letter I. Parentheses would pick the
  // constructor that takes a count and give 73 blanks.
  std::string name{letter, ' '};
  name += key;
  effect.parameters.insert_or_assign(std::move(name), std::move(value));
}

// Turns one dictionary entry into a parameter or a colour: the integer 3 under "Shape" becomes "I
// Shape" with the text "3". The entry's type picks the getter. An entry of another type, or one
// whose getter fails, is left out of the record without stopping the walk.
void ReadEntry(AIDictionaryRef params, AIDictionaryIterator iterator, Effect& effect) {
  AIDictKey key = nullptr;
  const char* keyText = nullptr;
  int16_t type = -1;
  if (sAIDictionaryIterator->GetKey(iterator, &key) != kNoErr || sAIDictionary->GetKeyText(key, &keyText) != kNoErr ||
      sAIDictionary->GetEntryType(params, key, &type) != kNoErr)
    return;
  int32_t integer = 0;
  bool flag = false;
  double real = 0;
  const char* text = nullptr;
  if (type == kIntegerType && sAIDictionary->GetIntegerEntry(params, key, &integer) == kNoErr)
    SetParameter(effect, 'I', keyText, std::to_string(integer));
  else if (type == kBooleanType && sAIDictionary->GetBooleanEntry(params, key, &flag) == kNoErr)
    SetParameter(effect, 'B', keyText, flag ? "1" : "0");
  else if (type == kRealType && sAIDictionary->GetRealEntry(params, key, &real) == kNoErr)
    SetParameter(effect, 'R', keyText, ParameterText(real));
  else if (type == kStringType && sAIDictionary->GetStringEntry(params, key, &text) == kNoErr)
    SetParameter(effect, 'S', keyText, text);
  else if (type == kFillStyleType || type == kStrokeStyleType) ReadColorEntry(iterator, type, keyText, effect);
}

void ReadParameters(AIParserLiveEffect parserEffect, Effect& effect) {
  AIDictionaryRef params = nullptr;  // borrowed from the effect
  AIDictionaryIterator iterator = nullptr;
  if (sAIArtStyleParser->GetLiveEffectParams(parserEffect, &params) != kNoErr ||
      sAIDictionaryIterator->NewIterator(params, &iterator) != kNoErr)
    return;
  // An error from AtEnd ends the walk as well. Next runs after every entry, including those
  // ReadEntry passes over, so an entry that can't be read doesn't hold the loop.
  for (bool atEnd = false; sAIDictionaryIterator->AtEnd(iterator, &atEnd) == kNoErr && !atEnd;
       sAIDictionaryIterator->Next(iterator))
    ReadEntry(params, iterator, effect);
  // The iterator belongs to this function and is disposed of; the dictionary is borrowed and must
  // not be released.
  sAIDictionaryIterator->DisposeIterator(iterator);
}

// Sets one "L KEY" parameter; malformed keys and unknown letters are passed over.
void WriteParameter(AIDictionaryRef params, const std::string& key, const std::string& value) {
  // The shortest key that counts has three characters, such as "R x": the letter, the blank and at
  // least one character for the host.
  if (key.size() < 3 || key[1] != ' ') return;
  const AIDictKey hostKey = DictionaryKey(key.c_str() + 2);
  switch (key[0]) {
    // Exactly "1" means true, the text ReadEntry writes for a set flag; "true" or "01" would store
    // false.
    case 'B': sAIDictionary->SetBooleanEntry(params, hostKey, value == "1"); break;
    case 'I': sAIDictionary->SetIntegerEntry(params, hostKey, ParameterInteger(value)); break;
    case 'R': sAIDictionary->SetRealEntry(params, hostKey, ParameterReal(value)); break;
    case 'S': sAIDictionary->SetStringEntry(params, hostKey, value.c_str()); break;
    default: break;
  }
}

// Colour parameters as fill or stroke styles whose other fields are all zero.
void WriteColorParameters(AIDictionaryRef params, const Effect& effect) {
  // Takes over the caller's entry reference: it is released once the entry has been offered to the
  // dictionary, whether or not SetEntry succeeded.
  auto store = [&](const std::string& key, AIEntryRef entry) {
    if (entry == nullptr) return;
    sAIDictionary->SetEntry(params, DictionaryKey(key.c_str()), entry);
    sAIEntry->Release(entry);
  };
  for (const auto& [key, color] : effect.fillColors) {
    const AIFillStyle fill{color.IllustratorColor(nullptr), false};
    AIEntryRef entry = nullptr;
    sAIEntry->FromFillStyle(&fill, &entry);
    store(key, entry);
  }
  for (const auto& [key, color] : effect.strokeColors) {
    AIStrokeStyle stroke{};
    stroke.color = color.IllustratorColor(nullptr);
    AIEntryRef entry = nullptr;
    sAIEntry->FromStrokeStyle(&stroke, &entry);
    store(key, entry);
  }
}

// The host's n-th effect when it has that name, else null.
AILiveEffectHandle HostLiveEffectAt(int32_t index, const std::string& name) {
  AILiveEffectHandle effect = nullptr;
  ai::UnicodeString effectName;
  // The name is compared at every call, so a remembered place that now holds a different effect
  // gives null and not the wrong effect.
  if (sAILiveEffect->GetNthLiveEffect(index, &effect) != kNoErr ||
      sAILiveEffect->GetLiveEffectName(effect, &effectName) != kNoErr || effectName.as_UTF8() != name)
    return nullptr;
  return effect;
}

// Where in the host's list each effect name was last found. A style edit looks the same few
// names up for every piece of art, and the list hardly ever changes: the remembered place is
// asked first and the list walked again only when the effect isn't there any more.
std::unordered_map<std::string, int32_t>& KnownEffectPlaces() {
  // Places may go out of date, since nothing removes them; FindHostLiveEffect checks each one
  // before using it. The map has no lock, so lookups must stay on one thread.
  static std::unordered_map<std::string, int32_t> places;
  return places;
}

// Lays the change's colours over the target's: a colour that fails its check deletes the key.
void MergeColors(const std::map<std::string, PFieldColor>& change, std::map<std::string, PFieldColor>& target) {
  for (const auto& [key, color] : change) {
    if (color.Check()) target[key] = color;
    else target.erase(key);
  }
}

// The defaults of the name as a record; false when there are none or they don't read.
bool ReadDefaults(const std::string& name, Effect& defaults) {
  const nlohmann::json json = GetEffectDefaults(name);
  // The test has to come before the constructor, which accepts an empty object and would report it
  // as found.
  if (json.empty()) return false;
  bool found = false;
  defaults = Effect(json, found);
  return found;
}

}  // namespace

int32_t ParameterInteger(const std::string& text) { return ReadNumber<int32_t>(text); }
double ParameterReal(const std::string& text) { return ReadNumber<double>(text); }

// The stream's default format (%g with six digits) without a stream: the same text, no locale.
// Whole numbers below a million are written as integers there, which most parameters are.
std::string ParameterText(double value) {
  // The limit is where the six-digit format changes to an exponent: 999999 is written "999999",
  // but 1000000 is written "1e+06".
  if (IsWholeBelow(value, 1e6)) return std::to_string(static_cast<int32_t>(value));
  // The longest finite number in this format, such as "-1.23457e-308", takes 13 characters, so the
  // buffer can't run out and the error code needs no check.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
  return std::string(text.data(), written.ptr);
}

// A null value is taken like an empty object: nothing is set and the record counts as found. Any
// other value that isn't an object is refused before a field is touched.
Effect::Effect(nlohmann::json json, bool& found) {
  found = false;
  if (!json.is_object() && !json.is_null()) return;
  try {
    if (json.contains("name")) name = json.at("name").get<std::string>();
    visibleSet = SafeReadFromJSON(json, "visible", visible);
    if (json.contains("parameters")) parameters = json.at("parameters").get<std::map<std::string, std::string>>();
    if (json.contains("mode")) mode = json.at("mode").get<std::string>();
    if (json.contains("effectIndex")) {
      // The flag is set before the position is converted, so a conversion that throws leaves it
      // true with effectIndex still 0.
      effectIndexSet = true;
      effectIndex = FromJsonPosition(json.at("effectIndex"));
    }
    // Colours stand beside "name" and "visible" in the record, not inside "parameters", so every
    // member is offered; those without a colour prefix are passed over.
    if (json.is_object())
      for (const auto& [key, value] : json.items()) ReadColorParameter(key, value, *this);
    // Set last, so that an exception from any read above leaves it false.
    found = true;
  } catch (const IntegerOutOfRange&) {
    // Passed on: a caller that lets a record that doesn't read go would keep its index as the
    // first effect's.
    throw;
  } catch (const std::exception&) {
    // A value of the wrong type: what was read stays, the record counts as not found.
  }
}

Effect::Effect(AIParserLiveEffect effect) {
  const char* effectName = nullptr;
  int32_t major = 0;
  int32_t minor = 0;
  if (sAIArtStyleParser->GetLiveEffectNameAndVersion(effect, &effectName, &major, &minor) != kNoErr) return;
  name = effectName;
  if (sAIArtStyleParser->IsEffectVisible(effect, &visible) != kNoErr) return;
  // Visibility read from the host counts as set even when it is true, so Write puts it out and a
  // merge carries it over.
  visibleSet = true;
  ReadParameters(effect, *this);
}

// The keys go in byte order, the order of the written object, so that it needs no sorting: the
// capitalised colour keys first.
void Effect::Write(JsonOut& out) const {
  out.BeginObject(true);
  for (const auto& [key, color] : fillColors) color.Write(out.Key(std::string(kFillColorPrefix) + " " + key));
  for (const auto& [key, color] : strokeColors) color.Write(out.Key(std::string(kStrokeColorPrefix) + " " + key));
  // Fields that aren't set are left out, so that reading the record back leaves them unset too. A
  // new member goes at its place in byte order: "opacity" would come between "name" and
  // "parameters".
  if (effectIndexSet) out.Key("effectIndex").Int(ToJsonPosition(effectIndex));
  if (!mode.empty()) out.Key("mode").String(mode);
  if (!name.empty()) out.Key("name").String(name);
  if (!parameters.empty()) {
    out.Key("parameters").BeginObject();
    for (const auto& [key, value] : parameters) out.Key(key).String(value);
    out.EndObject();
  }
  if (visibleSet) out.Key("visible").Bool(visible);
  out.EndObject();
}

// Builds a fresh dictionary from the record and lets the host make the effect from it. `out` is
// null on every path that returns false.
bool Effect::MakeAIParserEffect(AIParserLiveEffect& out) const {
  out = nullptr;
  if (name.empty()) return false;
  AILiveEffectHandle liveEffect = FindHostLiveEffect(name);
  if (liveEffect == nullptr) return false;
  // The dictionary belongs to this method; the guard releases it at each return below.
  const DictionaryRefGuard params(NewDictionary());
  if (params.Get() == nullptr) return false;
  for (const auto& [key, value] : parameters) WriteParameter(params.Get(), key, value);
  WriteColorParameters(params.Get(), *this);
  int32_t count = 0;
  sAIDictionary->Count(params.Get(), &count);
  // A record without parameters and colours gets this one entry, so that the effect isn't made
  // from an empty dictionary. The count also stays 0 when nothing could be stored.
  if (count == 0) sAIDictionary->SetStringEntry(params.Get(), DictionaryKey("zelvoEmptyKey"), "");
  if (sAIArtStyleParser->NewParserLiveEffect(liveEffect, params.Get(), &out) != kNoErr || out == nullptr) {
    out = nullptr;
    return false;
  }
  // A record that says nothing about visibility makes a visible effect.
  sAIArtStyleParser->SetEffectVisible(out, visibleSet ? visible : true);
  return true;
}

// Starts from the base and overwrites what this record sets; `mode` and `effectIndex` stay those
// of the base. An empty parameter value deletes the key: "R size" 5 and "R dtal" 10, changed by "R
// size" 8 and an empty "R dtal", leave only "R size" 8. `out` must not be this record, because it
// is overwritten before the record's fields are read.
bool Effect::MergeWithoutDefaults(Effect base, Effect& out) const {
  out = std::move(base);
  if (!name.empty()) out.name = name;
  if (visibleSet) out.visible = visible;
  out.fromCombinedEffects = fromCombinedEffects;
  for (const auto& [key, value] : parameters) {
    if (!value.empty()) out.parameters[key] = value;
    else out.parameters.erase(key);
  }
  MergeColors(fillColors, out.fillColors);
  MergeColors(strokeColors, out.strokeColors);
  return true;
}

bool Effect::AddToDefaults(Effect& out) const {
  Effect defaults;
  if (!ReadDefaults(name, defaults)) {
    out = *this;
    return true;
  }
  return MergeWithoutDefaults(std::move(defaults), out);
}

// Defaults come in only when the name changes; for the same effect they would reset parameters the
// base had already changed. With a new name the layers are the base, then the defaults, then this
// record: if the defaults say "R size" 5 and the record 8, the result is 8.
bool Effect::Merge(Effect base, Effect& out) const {
  Effect defaults;
  if (name.empty() || name == base.name || !ReadDefaults(name, defaults))
    return MergeWithoutDefaults(std::move(base), out);
  Effect renamed;
  defaults.MergeWithoutDefaults(std::move(base), renamed);
  return MergeWithoutDefaults(std::move(renamed), out);
}

bool Effect::Add(int32_t position, AIStyleParser, AIParserPaintField field) const {
  AIParserLiveEffect made = nullptr;
  // The effect is made first, so a name the host doesn't know never reaches the insertion.
  return MakeAIParserEffect(made) && sAIArtStyleParser->InsertNthEffectOfPaintField(field, position, made) == kNoErr;
}

bool Effect::Remove(int32_t position, AIStyleParser, AIParserPaintField field) {
  return sAIArtStyleParser->RemoveEffectOfPaintField(field, position) == kNoErr;
}

bool Effect::Add(int32_t position, AIStyleParser parser, bool pre) const {
  AIParserLiveEffect made = nullptr;
  if (!MakeAIParserEffect(made)) return false;
  // Both host functions take the same arguments, so the flag decides just which of the style's two
  // lists is changed.
  const auto insert = pre ? sAIArtStyleParser->InsertNthPreEffect : sAIArtStyleParser->InsertNthPostEffect;
  return insert(parser, position, made) == kNoErr;
}

bool Effect::Remove(int32_t position, AIStyleParser parser, bool pre) {
  const auto remove = pre ? sAIArtStyleParser->RemovePreEffect : sAIArtStyleParser->RemovePostEffect;
  return remove(parser, position) == kNoErr;
}

AIParserLiveEffect CopyParserEffect(AIParserLiveEffect effect) {
  const char* name = nullptr;
  int32_t major = 0;
  int32_t minor = 0;
  AIDictionaryRef params = nullptr;  // borrowed from the effect
  bool visible = true;
  // All the queries come before anything is made, so a failing one leaves nothing to undo. The
  // version numbers are part of the name query and play no role in choosing the effect.
  if (sAIArtStyleParser->GetLiveEffectNameAndVersion(effect, &name, &major, &minor) != kNoErr ||
      sAIArtStyleParser->GetLiveEffectParams(effect, &params) != kNoErr ||
      sAIArtStyleParser->IsEffectVisible(effect, &visible) != kNoErr)
    return nullptr;
  AILiveEffectHandle liveEffect = FindHostLiveEffect(name);
  AIParserLiveEffect copy = nullptr;
  if (liveEffect == nullptr || sAIArtStyleParser->NewParserLiveEffect(liveEffect, params, &copy) != kNoErr)
    return nullptr;
  sAIArtStyleParser->SetEffectVisible(copy, visible);
  return copy;
}

bool JsonToEffectsVector(nlohmann::json json, std::vector<Effect>& effects) {
  if (!json.is_array()) return false;
  for (nlohmann::json& element : json) {
    bool found = false;
    // IntegerOutOfRange from the constructor isn't turned into false but goes on to the caller;
    // the effects appended before it stay in the vector.
    effects.emplace_back(std::move(element), found);
    if (!found) return false;
  }
  return true;
}

bool EffectsVectorToJson(const std::vector<Effect>& effects, nlohmann::json& json) {
  try {
    // Built apart and moved over at the end, so an exception on the way leaves the caller's `json`
    // as it was.
    nlohmann::json list;
    JsonDomOut out(list);
    WriteEffects(effects, out);
    json = std::move(list);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void WriteEffects(const std::vector<Effect>& effects, JsonOut& out) {
  out.BeginArray();
  for (const Effect& effect : effects) effect.Write(out);
  out.EndArray();
}

// With a count of 3, index 2 becomes "edit", while index 3 or an unset index becomes "add". Other
// modes, such as "replace" and "remove", are kept.
std::vector<Effect> NormalizeEffectsVector(const std::vector<Effect>& effects, int32_t count) {
  std::vector<Effect> normalized = effects;
  for (Effect& effect : normalized)
    if (effect.mode.empty() || effect.mode == "addEdit")
      effect.mode = effect.effectIndexSet && effect.effectIndex < count ? "edit" : "add";
  return normalized;
}

AILiveEffectHandle FindHostLiveEffect(const std::string& name) {
  int32_t count = 0;
  if (sAILiveEffect->CountLiveEffects(&count) != kNoErr) return nullptr;
  const auto known = KnownEffectPlaces().find(name);
  // The list may have become shorter since the place was stored, so the place is checked against
  // the present count before the host is asked.
  if (known != KnownEffectPlaces().end() && known->second < count)
    if (AILiveEffectHandle effect = HostLiveEffectAt(known->second, name)) return effect;
  for (int32_t i = 0; i < count; ++i) {
    if (AILiveEffectHandle effect = HostLiveEffectAt(i, name)) {
      // Also replaces a place that proved out of date. A name that isn't found is not remembered,
      // so each lookup of it walks the whole list.
      KnownEffectPlaces()[name] = i;
      return effect;
    }
  }
  return nullptr;
}
