// The blend record: the transparency of one paint field or of a whole appearance, as the blend
// keys of JSON and as the host's blend dictionary with its on/off switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "AIDictionary.h"
#include "core/JsonOut.h"

struct BlendField {
  std::string blendingMode;              // empty: not given
  int32_t opacity = 100;                 // percent; always applied
  std::optional<bool> opacityEnabled;    // the host's on/off switch
  std::optional<bool> isolateBlending;   // "Isolated"
  std::string knockout;                  // "Off", "On" or "Inherit"; empty: not given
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
  void Write(JsonOut& object) const { WriteRange(object, "", ""); }
  // Only the keys from `first` on and before `end` (empty: no end), in byte order: a record that
  // holds the blend among keys of its own writes its whole object in byte order, which the reply
  // text then needs no sorting for.
  void WriteRange(JsonOut& object, std::string_view first, std::string_view end) const;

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
};
