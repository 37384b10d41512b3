#include "PField.h"

#include <climits>
#include <limits>
#include <set>

#include "NameTables.h"
#include "base/BadInput.h"
#include "base/JsonReaders.h"

namespace {

// A JSON position from 1 as one from 0: 0 gives -1, a negative value 0.
int32_t FromJsonIndex(const nlohmann::json& value) {
  const int32_t index = ToInt32(value);
  return index >= 0 ? index - 1 : 0;
}

void ReadIndex(const nlohmann::json& json, const char* key, int32_t& index, bool& set) {
  if (!json.contains(key)) return;
  set = true;
  index = FromJsonIndex(json.at(key));
}

// The three indexes; false when one given is not a number. A number beyond the 32-bit range
// throws IntegerOutOfRange.
bool ReadIndexes(const nlohmann::json& json, PField& record) {
  try {
    ReadIndex(json, "pfIndex", record.pfIndex, record.pfIndexSet);
    ReadIndex(json, "fillIndex", record.fillIndex, record.fillIndexSet);
    ReadIndex(json, "strokeIndex", record.strokeIndex, record.strokeIndexSet);
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

void WriteIndex(JsonOut& json, const char* key, int32_t index, bool set) {
  if (set) json.Key(key).Int(int64_t{index} + 1);
}

std::set<std::string> EffectNames(const std::vector<Effect>& effects) {
  std::set<std::string> names;
  for (const Effect& effect : effects) names.insert(effect.name);
  return names;
}

void ReadEffects(AIParserPaintField field, PField& record) {
  int32_t count = 0;
  if (sAIArtStyleParser->CountEffectsOfPaintField(field, &count) != kNoErr) return;
  record.pfEffectsSet = count != 0;
  for (int32_t i = 0; i < count; ++i) {
    AIParserLiveEffect effect = nullptr;
    if (sAIArtStyleParser->GetNthEffectOfPaintField(field, i, &effect) == kNoErr) record.pfEffects.emplace_back(effect);
  }
}

// The "color" value as a full and as a partial colour record; false when either doesn't read.
bool ReadColor(const nlohmann::json& value, PField& record) {
  try {
    bool found = false;
    record.color = PFieldColor(value, found);
    record.colorSet = found;
    record.partialColor = PartialPFieldColor(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ReadStroke(const nlohmann::json& value, PField& record) {
  try {
    record.pFieldStroke = PFieldStroke(value);
    record.pFieldStrokeSet = true;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Fills the kind, colour, overprint and stroke settings; false when the style can't be read.
bool ReadPaint(AIParserPaintField field, PField& record) {
  bool fill = false;
  bool stroke = false;
  sAIArtStyleParser->IsFill(field, &fill);
  sAIArtStyleParser->IsStroke(field, &stroke);
  record.isFillSet = true;
  record.isFill = fill || !stroke;
  if (!fill && !stroke) return true;
  AIFillStyle fillStyle;
  AIStrokeStyle strokeStyle;
  if (fill && sAIArtStyleParser->GetFill(field, &fillStyle, nullptr) != kNoErr) return false;
  if (!fill && sAIArtStyleParser->GetStroke(field, &strokeStyle, nullptr) != kNoErr) return false;
  record.color = PFieldColor(fill ? fillStyle.color : strokeStyle.color);
  record.colorSet = true;
  record.overprint = fill ? fillStyle.overprint : strokeStyle.overprint;
  if (fill || record.color.colorSpace == "None") return true;
  record.pFieldStroke = PFieldStroke(field);
  record.pFieldStrokeSet = true;
  return true;
}

// Everything but the blend.
void ReadField(AIParserPaintField field, PField& record) {
  bool shown = true;
  if (sAIArtStyleParser->GetPaintFieldVisible(field, &shown) == kNoErr) record.visible = shown;
  bool rule = false;
  if (sAIArtStyleParser->GetEvenOdd(field, &rule) == kNoErr) record.evenOdd = rule;
  if (ReadPaint(field, record)) ReadEffects(field, record);
}

}  // namespace

AIArtStylePaintData NewPaintData() {
  AIArtStylePaintData data;
  data.values.fill(std::numeric_limits<AIReal>::max());
  return data;
}

bool HasEffectNames(const std::vector<Effect>& present, const std::vector<Effect>& wanted) {
  const std::set<std::string> have = EffectNames(present);
  for (const std::string& name : EffectNames(wanted))
    if (have.count(name) == 0) return false;
  return true;
}

PField::PField(const nlohmann::json& json, bool& found) : isFillSet(false) {
  // An index that is not a number makes the whole field unreadable, whatever else it gives: taken
  // as absent it would name the first field.
  if (!ReadIndexes(json, *this)) {
    found = false;
    return;
  }
  SafeReadFromJSON(json, "visible", visible);
  try {
    if (json.contains("isFill")) {
      isFillSet = true;
      isFill = json.at("isFill").get<bool>();
    }
    // A colour, stroke record or effect list that doesn't read makes the whole field unreadable:
    // applying the rest of it would paint something the request never asked for.
    if (json.contains("color") && !ReadColor(json.at("color"), *this)) {
      found = false;
      return;
    }
    if (json.contains("pFieldStroke") && !ReadStroke(json.at("pFieldStroke"), *this)) {
      found = false;
      return;
    }
    if (json.contains("pfEffects")) {
      if (!JsonToEffectsVector(json.at("pfEffects"), pfEffects)) {
        found = false;
        return;
      }
      pfEffectsSet = !pfEffects.empty();
    }
    modeSet = true;
    if (json.contains("mode")) mode = json.at("mode").get<std::string>();
    if (mode.empty()) mode = "addEdit";
    if (json.contains("overprint")) overprint = json.at("overprint").get<bool>();
    if (json.contains("evenOdd")) evenOdd = json.at("evenOdd").get<bool>();
  } catch (const IntegerOutOfRange&) {
    // An effect index no integer holds names no effect; taken as the default it would name the
    // first.
    throw;
  } catch (const std::exception&) {
    // A wrongly typed key ends this group; the kind and the blend are still read.
  }
  if (!isFillSet) {
    if (fillIndexSet) {
      isFillSet = !pFieldStrokeSet;
    } else if (strokeIndexSet || pFieldStrokeSet) {
      isFill = false;
      isFillSet = true;
    }
  }
  if (json.is_object()) blend = BlendField::FromJson(json);
  found = Present();
}

PField::PField(AIParserPaintField const& field) : isFillSet(false), blend(field) { ReadField(field, *this); }

// The keys go in byte order, the blend's among them, so that the reply text needs no sorting.
void PField::Write(JsonOut& json) const {
  json.BeginObject();
  blend.WriteRange(json, BlendField::KeysBetween("", "color"));
  if (colorSet) color.Write(json.Key("color"));
  WriteIfGiven(json, "evenOdd", evenOdd);
  WriteIndex(json, "fillIndex", fillIndex, fillIndexSet);
  if (isFillSet) json.Key("isFill").Bool(isFill);
  blend.WriteRange(json, BlendField::KeysBetween("isFill", "mode"));
  if (modeSet) json.Key("mode").String(mode);
  blend.WriteRange(json, BlendField::KeysBetween("mode", "overprint"));
  WriteIfGiven(json, "overprint", overprint);
  if (pFieldStrokeSet && !isFill) pFieldStroke.Write(json.Key("pFieldStroke"));
  if (pfEffectsSet) WriteEffects(pfEffects, json.Key("pfEffects"));
  WriteIndex(json, "pfIndex", pfIndex, pfIndexSet);
  WriteIndex(json, "strokeIndex", strokeIndex, strokeIndexSet);
  json.Key("visible").Bool(visible);
  json.EndObject();
}

bool PField::Present() const {
  return isFillSet || colorSet || pFieldStrokeSet || pFieldStroke.Present() || pfEffectsSet || modeSet;
}

bool PField::Check() const {
  if (!isFillSet || !colorSet || !color.Check()) return false;
  if (pFieldStrokeSet && !pFieldStroke.Present()) return false;
  return !(pfEffectsSet && pfEffects.empty());
}

bool PField::Found(AIParserPaintField field) const {
  // The kind first: it rules most fields out without reading them.
  bool fill = false;
  bool stroke = false;
  sAIArtStyleParser->IsFill(field, &fill);
  sAIArtStyleParser->IsStroke(field, &stroke);
  if (isFillSet && isFill != (fill || !stroke)) return false;
  // The blend is not compared, so it is not read.
  PField candidate;
  candidate.isFillSet = false;
  ReadField(field, candidate);
  if (visible != candidate.visible) return false;
  if (isFillSet && isFill != candidate.isFill) return false;
  if (colorSet && !candidate.color.Found(color)) return false;
  if (pFieldStrokeSet && !candidate.pFieldStroke.Found(pFieldStroke)) return false;
  if (!pfEffects.empty() && !candidate.FindEffects(pfEffects)) return false;
  if (overprint && candidate.overprint != overprint) return false;
  return !evenOdd || candidate.evenOdd == evenOdd;
}

bool PField::FindEffects(const std::vector<Effect>& effects) const { return HasEffectNames(pfEffects, effects); }

bool PField::MakeAIPaintField(AIParserPaintField& out) const {
  if (!Check()) return false;
  const AIColor hostColor = color.IllustratorColor(nullptr);
  AIArtStylePaintData data = NewPaintData();
  if (isFill) {
    const AIFillStyle fill{hostColor, overprint.value_or(false)};
    sAIArtStyleParser->NewPaintFieldFill(&fill, &data, &out);
  } else {
    AIStrokeStyle stroke;
    stroke.color = hostColor;
    stroke.overprint = overprint.value_or(false);
    pFieldStroke.MakePFStrokeStyle(out, stroke, false);
  }
  if (out == nullptr) return true;
  sAIArtStyleParser->SetPaintFieldVisible(out, visible);
  sAIArtStyleParser->SetEvenOdd(out, evenOdd.value_or(false));
  BlendField(blend).AddToAIPaintField(out, true);
  return true;
}
