/*
 * Builds the record of a whole appearance from JSON, from a style parser or from art, and writes
 * it back as JSON. The JSON constructor filters its input first, then reads the lists in a fixed
 * order, with the combined "effects" list last because its items are shared out between the
 * pre-effects and post-effects. The parser constructor reads the same parts from the host and
 * numbers the paint fields; the art constructor goes through it. Parts the host can't give stay
 * empty rather than failing the record.
 */
#include "GStyle.h"

#include <algorithm>
#include <array>
#include <string>

#include "StyleParserHelpers.h"
#include "base/JsonReaders.h"

namespace {

// The size has to match the list: a larger one would leave null entries, which IsPreEffectName
// would then compare with a string.
constexpr std::array<const char*, 11> kPreEffectNames = {
    "Adobe Deform",         "Adobe Offset Path", "Adobe Outline Type",  "Adobe Pathfinder",
    "Adobe Punk and Bloat", "Adobe Roughen",     "Adobe Round Corners", "Adobe Scribble and Tweak",
    "Adobe Shape Effects",  "Adobe Twirl",       "Adobe Zigzag",
};

// Reads one effect list of the record; false when it doesn't read.
bool ReadEffects(const nlohmann::json& json, const char* key, std::vector<Effect>& effects) {
  return !json.contains(key) || JsonToEffectsVector(json.at(key), effects);
}

bool ReadPaintFields(const nlohmann::json& json, GStyle& style) {
  if (!json.contains("paintFields")) return true;
  for (const nlohmann::json& item : json.at("paintFields")) {
    // Kept in step with paintFields, so index i means the same item in both; GStyle::Normalize
    // relies on this to carry colours over to merged edits.
    style.paintFieldsJson.push_back(item);
    bool found = false;
    style.paintFields.emplace_back(item, found);
    if (!found) return false;
  }
  if (std::none_of(style.paintFieldsJson.begin(), style.paintFieldsJson.end(), IsEditObject))
    style.paintFieldsJson.clear();
  return true;
}

// The combined list, each effect sorted before or after the paint fields by its name.
bool ReadCombinedEffects(const nlohmann::json& json, GStyle& style) {
  std::vector<Effect> combined;
  if (!ReadEffects(json, "effects", combined)) return false;
  for (Effect& effect : combined) {
    if (IsPreEffectName(effect.name)) {
      style.preEffects.push_back(std::move(effect));
    } else {
      // The index of such an effect still counts across both lists, pre-effects first; the mark
      // tells NormalizeStyleEffects to convert it once the art's pre-effect count is known.
      effect.fromCombinedEffects = true;
      style.postEffects.push_back(std::move(effect));
    }
  }
  return true;
}

bool ReadLists(const nlohmann::json& json, GStyle& style) {
  if (!ReadEffects(json, "preEffects", style.preEffects) || !ReadPaintFields(json, style)) return false;
  if (json.contains("contentsPosition")) style.contentsPosition = FromJsonPosition(json.at("contentsPosition"));
  return ReadEffects(json, "postEffects", style.postEffects) && ReadCombinedEffects(json, style);
}

template <typename Count, typename Nth>
void ReadParserEffects(AIStyleParser parser, Count count, Nth nth, std::vector<Effect>& effects) {
  int32_t total = 0;
  if (count(parser, &total) != kNoErr) return;
  // A negative total would turn into a huge size in the cast, so it is raised to 0.
  effects.reserve(effects.size() + static_cast<size_t>(std::max(total, 0)));
  for (int32_t i = 0; i < total; ++i) {
    AIParserLiveEffect effect = nullptr;
    if (nth(parser, i, &effect) == kNoErr) effects.emplace_back(effect);
  }
}

void ReadParserFields(AIStyleParser parser, std::vector<PField>& fields) {
  int32_t total = 0;
  if (sAIArtStyleParser->CountPaintFields(parser, &total) != kNoErr) return;
  fields.reserve(static_cast<size_t>(std::max(total, 0)));
  int32_t fills = 0;
  int32_t strokes = 0;
  for (int32_t i = 0; i < total; ++i) {
    AIParserPaintField field = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parser, i, &field) != kNoErr) continue;
    PField& record = fields.emplace_back(field);
    // This is the host's place, not the position in the vector, and the two differ after a field
    // that couldn't be read. Stroke, fill, fill get the places 0, 1, 2, the stroke number 0 and
    // the fill numbers 0 and 1.
    record.pfIndex = i;
    record.pfIndexSet = true;
    if (record.isFill) {
      record.fillIndex = fills++;
      record.fillIndexSet = true;
    } else {
      record.strokeIndex = strokes++;
      record.strokeIndexSet = true;
    }
  }
}

}  // namespace

bool IsPreEffectName(const std::string& name) {
  return std::any_of(kPreEffectNames.begin(), kPreEffectNames.end(), [&](const char* pre) { return name == pre; });
}

bool IsEditObject(const nlohmann::json& object) {
  std::string mode;
  if (!SafeReadFromJSON(object, "mode", mode)) return false;
  return mode == "edit" || mode == "editRE" || mode == "addEdit" || mode == "addEditRE";
}

GStyle::GStyle(const nlohmann::json& json, bool& found) {
  found = false;
  nlohmann::json filtered;
  SkipPaintFieldsAndEffects(json, filtered);
  // An exception while the lists are read becomes found == false, possibly with the record partly
  // filled. The filtering above stands outside, so what it throws reaches the caller.
  try {
    if (!ReadLists(filtered, *this)) return;
  } catch (const std::exception&) {
    return;
  }
  // Set even when the request has no blend keys; a null request keeps the default blend.
  blendSet = true;
  if (filtered.is_object()) blend = BlendField::FromJson(filtered);
  found = true;
}

GStyle::GStyle(AIStyleParser parser) {
  ReadParserEffects(parser, sAIArtStyleParser->CountPreEffects, sAIArtStyleParser->GetNthPreEffect, preEffects);
  ReadParserFields(parser, paintFields);
  int32_t position = 0;
  if (sAIArtStyleParser->GetContentsPosition(parser, &position) == kNoErr) contentsPosition = position;
  ReadParserEffects(parser, sAIArtStyleParser->CountPostEffects, sAIArtStyleParser->GetNthPostEffect, postEffects);
  blendSet = true;
  blend = BlendField(parser);
}

GStyle::GStyle(AIArtHandle art) {
  StyleParserGuard parser;
  if (ParseArtStyle(art, parser)) *this = GStyle(parser.Handle());
}

// The keys go in byte order, the blend's among them, so that the reply text needs no sorting.
void GStyle::Write(JsonOut& out) const {
  out.BeginObject(true);
  blend.WriteRange(out, BlendField::KeysBetween("", "contentsPosition"));
  // Widened before the addition, so the largest int32_t can't overflow; a stored 1 is written as
  // 2.
  if (contentsPosition) out.Key("contentsPosition").Int(int64_t{*contentsPosition} + 1);
  // No blend range follows "paintFields", so a blend key that sorts after it would need one of its
  // own to be written.
  blend.WriteRange(out, BlendField::KeysBetween("contentsPosition", "paintFields"));
  if (!paintFields.empty()) {
    out.Key("paintFields").BeginArray();
    for (const PField& field : paintFields) field.Write(out);
    out.EndArray();
  }
  if (!postEffects.empty()) WriteEffects(postEffects, out.Key("postEffects"));
  if (!preEffects.empty()) WriteEffects(preEffects, out.Key("preEffects"));
  out.EndObject();
}

std::optional<GStyle> ReadStyleRecord(const nlohmann::json& value) {
  // Turns arrays, numbers and texts away before the constructor, which would throw on them; null
  // goes on and can give an empty record.
  if (!value.is_object() && !value.is_null()) return std::nullopt;
  bool found = false;
  GStyle style(value, found);
  if (!found) return std::nullopt;
  return style;
}

bool GStyle::FindPreEffects(const std::vector<Effect>& effects) const { return HasEffectNames(preEffects, effects); }
bool GStyle::FindPostEffects(const std::vector<Effect>& effects) const { return HasEffectNames(postEffects, effects); }
