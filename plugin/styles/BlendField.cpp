/*
 * Carries transparency settings between the host and a record, and between the record and JSON. A
 * style's own blend and a paint field's blend need different host calls, which BlendPlace hides,
 * so that ReadBlend and ApplyBlend are written once for both. The values travel in a temporary
 * host dictionary, decoded by GetDictParams and filled by SetDictParams. The on/off switch is not
 * part of that dictionary and is read and set separately. Fields that are not given are left out
 * when writing, so the host's current values survive.
 */
#include "BlendField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "DictionaryInfo.h"
#include "DictionaryRefGuard.h"
#include "NameTables.h"
#include "base/JsonReaders.h"

namespace {

// The index is the host's number.
constexpr std::array<const char*, 16> kBlendingModes = {
    "Normal", "Multiply", "Screen",     "Overlay",   "SoftLight", "HardLight",  "ColorDodge", "ColorBurn",
    "Darken", "Lighten",  "Difference", "Exclusion", "Hue",       "Saturation", "Color",      "Luminosity"};
// The index is the number stored under "Knockout". SetDictParams writes a literal 2 for unknown
// names, so "Inherit" must stay in third place.
constexpr std::array<const char*, 3> kKnockouts = {"Off", "On", "Inherit"};

// Where a blend lives in a parsed style: the style's own blend field, or a paint field.
template <typename Handle>
struct BlendPlace;

// BlendPlace has no general definition, so using ReadBlend or ApplyBlend with a handle type that
// lacks a specialization fails to compile.
template <>
struct BlendPlace<AIParserBlendField> {
  static AIErr Read(AIParserBlendField blend, AIDictionaryRef values) {
    return sAIArtStyleParser->GetBlendDictionary(blend, values);
  }
  static AIErr Write(AIParserBlendField blend, AIDictionaryRef values) {
    return sAIArtStyleParser->SetBlendDictionary(blend, values);
  }
  static AIErr GetSwitch(AIParserBlendField blend, bool* on) {
    return sAIArtStyleParser->GetBlendOpacitySwitch(blend, on);
  }
  static AIErr SetSwitch(AIParserBlendField blend, bool on) {
    return sAIArtStyleParser->SetBlendOpacitySwitch(blend, on);
  }
};

template <>
struct BlendPlace<AIParserPaintField> {
  static AIErr Read(AIParserPaintField field, AIDictionaryRef values) {
    return sAIArtStyleParser->GetPaintBlendDictionary(field, values);
  }
  static AIErr Write(AIParserPaintField field, AIDictionaryRef values) {
    return sAIArtStyleParser->SetPaintBlendDictionary(field, values);
  }
  static AIErr GetSwitch(AIParserPaintField field, bool* on) {
    return sAIArtStyleParser->GetPaintOpacitySwitch(field, on);
  }
  static AIErr SetSwitch(AIParserPaintField field, bool on) {
    return sAIArtStyleParser->SetPaintOpacitySwitch(field, on);
  }
};

// The on/off switch, true when it can't be read.
template <typename Handle>
bool SwitchOf(Handle place) {
  bool on = true;
  if (BlendPlace<Handle>::GetSwitch(place, &on) != kNoErr) return true;
  return on;
}

// The switch is read first and doesn't depend on the dictionary, so opacityEnabled is set even
// when the other values can't be read. In that case they keep what the record held before.
template <typename Handle>
void ReadBlend(Handle place, BlendField& record) {
  record.opacityEnabled = SwitchOf(place);
  DictionaryRefGuard values(NewDictionary());
  if (values.Get() == nullptr) return;
  if (BlendPlace<Handle>::Read(place, values.Get()) == kNoErr) record.GetDictParams(values.Get());
}

// Lays the record over a base: the current blend, or default values with reset. Take a record
// holding only opacity 50 and a current blend of "Multiply" at 80 %. Without reset the result is
// "Multiply" at 50 %, with reset "Normal" at 50 %. The record isn't const because SetDictParams
// may correct its opacity.
template <typename Handle>
void ApplyBlend(BlendField& record, Handle place, bool reset) {
  DictionaryRefGuard values(NewDictionary());
  if (values.Get() == nullptr) return;
  bool on = true;
  if (reset) {
    BlendField fresh;
    fresh.SetDefaults();
    fresh.SetDictParams(values.Get());
  } else {
    // Without the current values there is no base to keep, and writing only the record's own
    // entries could drop the rest, so nothing is applied.
    if (BlendPlace<Handle>::Read(place, values.Get()) != kNoErr) return;
    on = SwitchOf(place);
  }
  // Must follow the filling of the base, since the later entry replaces the earlier one under the
  // same key.
  record.SetDictParams(values.Get());
  BlendPlace<Handle>::Write(place, values.Get());
  // A record that doesn't give the switch keeps the current state, or turns the blend on with
  // reset.
  if (record.opacityEnabled) on = *record.opacityEnabled;
  BlendPlace<Handle>::SetSwitch(place, on);
}

// The writer of each key of kBlendKeyNames, in its order.
using BlendKeyWriter = void (*)(const BlendField& blend, JsonOut& object);
// WriteRange calls these by index without a check. A name added to kBlendKeyNames without a writer
// here still compiles, but leaves a null pointer in the last place.
constexpr std::array<BlendKeyWriter, kBlendKeyNames.size()> kBlendKeyWriters = {
    [](const BlendField& blend, JsonOut& object) {
      if (!blend.blendingMode.empty()) object.Key(kBlendKeyNames[0]).String(blend.blendingMode);
    },
    [](const BlendField& blend, JsonOut& object) { WriteIfGiven(object, kBlendKeyNames[1], blend.isolateBlending); },
    [](const BlendField& blend, JsonOut& object) {
      if (!blend.knockout.empty()) object.Key(kBlendKeyNames[2]).String(blend.knockout);
    },
    [](const BlendField& blend, JsonOut& object) {
      // 100 is left out because FromJson gives the same value when the key is missing.
      if (blend.opacity != 100) object.Key(kBlendKeyNames[3]).Int(blend.opacity);
    },
    [](const BlendField& blend, JsonOut& object) {
      WriteIfGiven(object, kBlendKeyNames[4], blend.opacityDefineKnockout);
    },
    [](const BlendField& blend, JsonOut& object) { WriteIfGiven(object, kBlendKeyNames[5], blend.opacityEnabled); },
};

AIParserBlendField StyleBlendField(AIStyleParser parser) {
  AIParserBlendField blend = nullptr;
  if (sAIArtStyleParser->GetStyleBlendField(parser, &blend) != kNoErr) return nullptr;
  return blend;
}

}  // namespace

// When the style yields no blend field the record keeps its defaults, with opacityEnabled not
// given.
BlendField::BlendField(AIStyleParser parser) {
  AIParserBlendField blend = StyleBlendField(parser);
  if (blend != nullptr) ReadBlend(blend, *this);
}

BlendField::BlendField(AIParserPaintField field) { ReadBlend(field, *this); }

// Values are taken as they come: an opacity of 150 or an unknown mode name stays in the record
// until SetDictParams replaces it.
BlendField BlendField::FromJson(const nlohmann::json& object) {
  BlendField record;
  SafeReadFromJSON(object, "blendingMode", record.blendingMode);
  SafeReadFromJSON(object, "opacity", record.opacity);
  SafeReadOptional(object, "opacityEnabled", record.opacityEnabled);
  SafeReadOptional(object, "isolateBlending", record.isolateBlending);
  SafeReadFromJSON(object, "knockout", record.knockout);
  SafeReadOptional(object, "opacityDefineKnockout", record.opacityDefineKnockout);
  return record;
}

void BlendField::WriteJson(nlohmann::json& object) const {
  JsonDomOut out = JsonDomOut::IntoObject(object);
  Write(out);
}

// The range must end within kBlendKeyNames. KeysBetween("knockout", "opacityEnabled") gives 2 to
// 5, which covers "knockout", "opacity" and "opacityDefineKnockout".
void BlendField::WriteRange(JsonOut& object, KeyRange range) const {
  for (size_t key = range.begin; key < range.end; ++key) kBlendKeyWriters[key](*this, object);
}

// Clears the fields before looking at the dictionary, so a null one leaves defaults and no stale
// values. opacityEnabled is left alone, because ReadBlend has already set it from the switch.
// Opacity is a fraction in the dictionary and a rounded percentage here: 0.375 becomes 38.
bool BlendField::GetDictParams(AIDictionaryRef dictionary) {
  blendingMode.clear();
  opacity = 100;
  isolateBlending.reset();
  opacityDefineKnockout.reset();
  knockout.clear();
  if (dictionary == nullptr) return false;
  int32_t number = 0;
  double real = 0;
  bool flag = false;
  // A number outside the table leaves the mode empty, which means not given, so applying the
  // record later won't change the mode.
  if (sAIDictionary->GetIntegerEntry(dictionary, DictionaryKey("Mode"), &number) == kNoErr && number >= 0 &&
      number < std::ssize(kBlendingModes))
    blendingMode = kBlendingModes[static_cast<size_t>(number)];
  // A percentage beyond the 32-bit range (or NaN) is read as no entry, leaving the default.
  if (sAIDictionary->GetRealEntry(dictionary, DictionaryKey("Opacity"), &real) == kNoErr &&
      std::abs(std::round(real * 100)) <= INT32_MAX)
    opacity = static_cast<int32_t>(std::round(real * 100));
  if (sAIDictionary->GetIntegerEntry(dictionary, DictionaryKey("Knockout"), &number) == kNoErr && number >= 0 &&
      number < std::ssize(kKnockouts))
    knockout = kKnockouts[static_cast<size_t>(number)];
  // A missing entry leaves the optional unset, which keeps it distinct from a stored false.
  if (sAIDictionary->GetBooleanEntry(dictionary, DictionaryKey("Isolated"), &flag) == kNoErr) isolateBlending = flag;
  if (sAIDictionary->GetBooleanEntry(dictionary, DictionaryKey("AlphaIsShape"), &flag) == kNoErr)
    opacityDefineKnockout = flag;
  return true;
}

// An unknown mode applies "Normal" and an unknown knockout "Inherit".
bool BlendField::SetDictParams(AIDictionaryRef dictionary) {
  if (!blendingMode.empty())
    sAIDictionary->SetIntegerEntry(dictionary, DictionaryKey("Mode"),
                                   std::max(IndexOf(kBlendingModes, blendingMode), 0));
  if (opacity < 0 || opacity > 100) opacity = 100;
  // Opacity has no state for "not given", so a record from JSON without that key sets 1.0 over the
  // current value. 50 is stored as 0.5.
  sAIDictionary->SetRealEntry(dictionary, DictionaryKey("Opacity"), opacity / 100.0);
  if (isolateBlending) sAIDictionary->SetBooleanEntry(dictionary, DictionaryKey("Isolated"), *isolateBlending);
  if (!knockout.empty()) {
    const int32_t index = IndexOf(kKnockouts, knockout);
    // "Off" gives 0 and "On" gives 1; "Inherit" and any unknown name give 2.
    sAIDictionary->SetIntegerEntry(dictionary, DictionaryKey("Knockout"), index < 0 || index > 1 ? 2 : index);
  }
  if (opacityDefineKnockout)
    sAIDictionary->SetBooleanEntry(dictionary, DictionaryKey("AlphaIsShape"), *opacityDefineKnockout);
  return true;
}

void BlendField::AddToParser(AIStyleParser parser, bool reset) {
  AIParserBlendField blend = StyleBlendField(parser);
  if (blend != nullptr) ApplyBlend(*this, blend, reset);
}

void BlendField::AddToAIPaintField(AIParserPaintField field, bool reset) { ApplyBlend(*this, field, reset); }

// The two reset fields make SetDictParams write no entry for them, so a blend applied with reset
// carries them only when the record gives them.
void BlendField::SetDefaults() {
  blendingMode = "Normal";
  opacity = 100;
  opacityEnabled = true;
  isolateBlending.reset();
  knockout = "Off";
  opacityDefineKnockout.reset();
}

std::string BlendField::GetDictInfo(AIDictionaryRef dictionary) { return DictionaryInfo(dictionary); }
