// The effect record: one live effect of an appearance (its name, visibility, parameters and
// colour parameters) between JSON, the host's style parser and the defaults of new effects, with
// what a request wants done with it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "PFieldColor.h"
#include "base/JsonOut.h"

struct Effect {
  std::string name;  // the host's effect name; empty: unknown
  bool visible = true;
  bool visibleSet = false;
  // Type letter ("I", "R", "S" or "B"), a blank and the host's key, to the value as text.
  std::map<std::string, std::string> parameters;
  std::map<std::string, PFieldColor> fillColors;    // the host's key to the colour
  std::map<std::string, PFieldColor> strokeColors;  // the host's key to the colour
  std::string mode;                                 // "add", "edit", "replace", "remove", "addEdit" or empty
  int32_t effectIndex = 0;                          // from 0; JSON counts from 1
  bool effectIndexSet = false;
  // Came from a style's combined "effects" list and was sorted after the paint fields.
  bool fromCombinedEffects = false;

  Effect() = default;
  // `found` is false when a value of the wrong type stopped the reading; what was read stays.
  Effect(nlohmann::json json, bool& found);
  // A failed name query leaves the record empty, a failed visibility query only the name.
  explicit Effect(AIParserLiveEffect effect);

  // Null when nothing is set.
  nlohmann::json WriteJson() const { return WriteDocument(*this); }
  void Write(JsonOut& out) const;
  // A new parser effect of the record; false for an empty name or one the host doesn't know or
  // refuses.
  bool MakeAIParserEffect(AIParserLiveEffect& out) const;
  // The record completed from the defaults of its name (the record's values win).
  bool AddToDefaults(Effect& out) const;
  // `base` changed by this record, the defaults of a new name laid in between.
  bool Merge(Effect base, Effect& out) const;
  bool MergeWithoutDefaults(Effect base, Effect& out) const;

  // Inserting into and removing from a paint field's effects, or the style's effects before
  // (pre) or after the paint fields; true when the host reported no error.
  bool Add(int32_t position, AIStyleParser parser, AIParserPaintField field) const;
  static bool Remove(int32_t position, AIStyleParser parser, AIParserPaintField field);
  bool Add(int32_t position, AIStyleParser parser, bool pre) const;
  static bool Remove(int32_t position, AIStyleParser parser, bool pre);
};

// The host's live effect of exactly that name; null when it has none.
AILiveEffectHandle FindHostLiveEffect(const std::string& name);

// A new parser effect like the given one: the same host effect, parameters and visibility; null
// when the host can't make it.
AIParserLiveEffect CopyParserEffect(AIParserLiveEffect effect);

// Appends the effects of a JSON array; false for another value or at the first element that
// doesn't read (which is appended all the same).
bool JsonToEffectsVector(nlohmann::json json, std::vector<Effect>& effects);
// Replaces `json` with the array of the effects' records.
bool EffectsVectorToJson(const std::vector<Effect>& effects, nlohmann::json& json);
void WriteEffects(const std::vector<Effect>& effects, JsonOut& out);
// A copy in which an empty or "addEdit" mode became "edit" when the effect addresses one of the
// `count` effects of its list, else "add".
std::vector<Effect> NormalizeEffectsVector(const std::vector<Effect>& effects, int32_t count);

// Parameter texts, the same in any locale: an integer or real read the way a standard stream
// reads one (0 when the text doesn't begin with a number), a real written in its default format.
int32_t ParameterInteger(const std::string& text);
double ParameterReal(const std::string& text);
std::string ParameterText(double value);
