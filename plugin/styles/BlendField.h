// The blend record: the transparency of one paint field or of a whole appearance, as the blend
// keys of JSON and as the host's blend dictionary with its on/off switch.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "AIDictionary.h"
#include "base/JsonOut.h"

// The blend's JSON keys, in byte order.
inline constexpr std::array<std::string_view, 6> kBlendKeyNames = {
    "blendingMode", "isolateBlending", "knockout", "opacity", "opacityDefineKnockout", "opacityEnabled"};

struct BlendField {
  // A run of the blend's keys: places in kBlendKeyNames, from `begin` on and before `end`.
  struct KeyRange {
    size_t begin = 0;
    size_t end = kBlendKeyNames.size();
  };

  std::string blendingMode;                   // empty: not given
  int32_t opacity = 100;                      // percent; always applied
  std::optional<bool> opacityEnabled;         // the host's on/off switch
  std::optional<bool> isolateBlending;        // "Isolated"
  std::string knockout;                       // "Off", "On" or "Inherit"; empty: not given
  std::optional<bool> opacityDefineKnockout;  // "AlphaIsShape"

  BlendField() = default;
  // The style-level blend of a parsed style, and the blend of one paint field.
  explicit BlendField(AIStyleParser parser);
  explicit BlendField(AIParserPaintField field);

  // The blend keys of a paint field or graphic style object; missing or wrongly typed keys keep
  // their defaults.
  static BlendField FromJson(const nlohmann::json& object);
  // Adds the keys that say something to the object.
  void WriteJson(nlohmann::json& object) const;
  void Write(JsonOut& object) const { WriteRange(object, KeyRange{}); }
  // Only the keys of the range, in byte order: a record that holds the blend among keys of its own
  // writes its whole object in byte order, which the reply text then needs no sorting for.
  void WriteRange(JsonOut& object, KeyRange range) const;
  // The keys from `first` on and before `end` (empty: no end), found when the program is built.
  static consteval KeyRange KeysBetween(std::string_view first, std::string_view end) {
    return {KeysBefore(first), end.empty() ? kBlendKeyNames.size() : KeysBefore(end)};
  }

  // False for a null dictionary.
  bool GetDictParams(AIDictionaryRef dictionary);
  // An opacity outside 0 to 100 becomes 100 in the record first.
  bool SetDictParams(AIDictionaryRef dictionary);
  // Applies the record to the style's blend field or to the paint field's blend; with reset, over
  // a new blend's values instead of the current ones. Failures end the operation silently.
  void AddToParser(AIStyleParser parser, bool reset);
  void AddToAIPaintField(AIParserPaintField field, bool reset);
  // A new blend: Normal, 100 %, on, knockout off.
  void SetDefaults();
  // The host dictionary described on one line (DictionaryInfo).
  static std::string GetDictInfo(AIDictionaryRef dictionary);

 private:
  static constexpr size_t KeysBefore(std::string_view bound) {
    size_t count = 0;
    while (count < kBlendKeyNames.size() && KeyBefore(kBlendKeyNames[count], bound)) ++count;
    return count;
  }
};
