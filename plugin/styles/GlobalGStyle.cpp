/*
 * Moves four paint switches between JSON, a record of optionals and the paint fields of an art
 * object's appearance. Reading folds the values of the paint fields into one answer per switch and
 * leaves a switch unset when they differ. Writing changes the parsed appearance field by field and
 * puts it back on the art, then sets stroke alignment and text overprint on the art itself. An
 * unset switch is skipped when writing, so mixed values survive a read followed by a write.
 */
#include "GlobalGStyle.h"

#include "AIArtStyleParser.h"
#include "NameTables.h"
#include "PField.h"
#include "PFieldStroke.h"
#include "StyleParserHelpers.h"
#include "TextFeatures.h"
#include "art/TextRanges.h"
#include "base/JsonReaders.h"

namespace {

// Whether every value met so far was true, and whether every one was false.
struct Agreement {
  bool allTrue = true;
  bool allFalse = true;
  void Meet(bool value) {
    allTrue = allTrue && value;
    allFalse = allFalse && !value;
  }
  // With nothing met, both flags are still true and the first test wins, so the answer is true.
  // After one true and one false both flags are down and the answer is empty.
  std::optional<bool> Result() const {
    if (allTrue) return true;
    if (allFalse) return false;
    return std::nullopt;
  }
};

// An absent key leaves the switch unset, which differs from false: false is written to the art,
// unset is not.
void ReadSwitch(const nlohmann::json& json, const char* key, std::optional<bool>& out) {
  if (json.contains(key)) out = json.at(key).get<bool>();
}

// Writes the set switches into one paint field.
void AddToPaintField(const GlobalGStyle& style, AIParserPaintField field) {
  bool fill = false;
  if (sAIArtStyleParser->IsFill(field, &fill) != kNoErr) return;
  AIArtStylePaintData data = NewPaintData();
  if (fill && style.overprintFill) {
    // The paint is read, changed in one member and written back, so that its colour and other
    // settings are kept.
    AIFillStyle paint;
    if (sAIArtStyleParser->GetFill(field, &paint, &data) == kNoErr) {
      paint.overprint = *style.overprintFill;
      sAIArtStyleParser->SetFill(field, &paint, &data);
    }
  }
  if (!fill && style.overprintStroke) {
    AIStrokeStyle paint;
    if (sAIArtStyleParser->GetStroke(field, &paint, &data) == kNoErr) {
      paint.overprint = *style.overprintStroke;
      sAIArtStyleParser->SetStroke(field, &paint, &data);
    }
  }
  if (style.evenOdd) sAIArtStyleParser->SetEvenOdd(field, *style.evenOdd);
}

}  // namespace

GlobalGStyle::GlobalGStyle(const nlohmann::json& json) {
  if (!json.is_object()) return;
  ReadSwitch(json, "overprintFill", overprintFill);
  ReadSwitch(json, "overprintStroke", overprintStroke);
  ReadSwitch(json, "evenOdd", evenOdd);
  std::string align;
  if (!SafeReadFromJSON(json, "strokeAlign", align)) return;
  const int32_t number = IndexOf(kStrokeAlignNames, align);
  if (number >= 0) strokeAlign = number;
}

GlobalGStyle::GlobalGStyle(AIArtHandle art) {
  StyleParserGuard parser;
  int32_t count = 0;
  if (!ArtToParser(art, parser.Handle()) || sAIArtStyleParser->CountPaintFields(parser.Handle(), &count) != kNoErr ||
      count == 0)
    return;
  Agreement fills, strokes, evenOdds;
  // Alignment has three outcomes, so it needs three flags. One stroke inside and one outside clear
  // all of them, and strokeAlign stays unset.
  bool noAlignment = true, allInside = true, allOutside = true;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    bool fill = false;
    if (sAIArtStyleParser->GetNthPaintField(parser.Handle(), n, &field) != kNoErr ||
        sAIArtStyleParser->IsFill(field, &fill) != kNoErr)
      continue;
    AIArtStylePaintData data = NewPaintData();
    AIFillStyle fillStyle;
    AIStrokeStyle strokeStyle;
    if (fill && sAIArtStyleParser->GetFill(field, &fillStyle, &data) == kNoErr) fills.Meet(fillStyle.overprint);
    if (!fill && sAIArtStyleParser->GetStroke(field, &strokeStyle, &data) == kNoErr)
      strokes.Meet(strokeStyle.overprint);
    bool rule = false;
    if (sAIArtStyleParser->GetEvenOdd(field, &rule) == kNoErr) evenOdds.Meet(rule);
    if (fill) continue;
    const std::string align = PFieldStroke(field).strokeAlign;
    noAlignment = noAlignment && align.empty();
    allInside = allInside && align == "Inside";
    allOutside = allOutside && align == "Outside";
  }
  overprintFill = fills.Result();
  overprintStroke = strokes.Result();
  evenOdd = evenOdds.Result();
  // Without strokes all three flags are still true, so the order of the tests decides: this one
  // comes first and gives 0.
  if (noAlignment) strokeAlign = 0;
  else if (allInside) strokeAlign = 1;
  else if (allOutside) strokeAlign = 2;
}

nlohmann::json GlobalGStyle::WriteJson() const {
  nlohmann::json json;
  WriteIfGiven(json, "overprintFill", overprintFill);
  WriteIfGiven(json, "overprintStroke", overprintStroke);
  WriteIfGiven(json, "evenOdd", evenOdd);
  if (strokeAlign) json["strokeAlign"] = NameAt(kStrokeAlignNames, *strokeAlign).value_or("");
  return json;
}

void GlobalGStyle::AddToArt(AIArtHandle& art) const {
  if (!overprintFill && !overprintStroke && !evenOdd && !strokeAlign) return;
  StyleParserGuard parser;
  int32_t count = 0;
  if (!ArtToParser(art, parser.Handle()) || sAIArtStyleParser->CountPaintFields(parser.Handle(), &count) != kNoErr)
    return;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parser.Handle(), n, &field) == kNoErr) AddToPaintField(*this, field);
  }
  if (!ParserToArt(parser.Handle(), art)) return;
  // Tests that a value is present, not that it is nonzero: 0 still centres the strokes. The
  // positions come from the art, so the parser has to be written back first.
  if (strokeAlign) {
    for (const auto& [position, fill] : GetFillStrokeMap(art))
      if (!fill) SetStrokeAlignmentAt(art, uint32_t(position), *strokeAlign);
  }
  // Only overprint goes on to the story's characters. An ATE exception there ends the call
  // quietly, with the paint fields already written.
  if (!overprintFill && !overprintStroke) return;
  ATE::ITextRange story;
  int storyKey = 0;
  if (!ArtToTextRange(art, story, storyKey)) return;
  TextFeatures overprint;
  overprint.overprintFill = overprintFill;
  overprint.overprintStroke = overprintStroke;
  try {
    overprint.SetTextFeatures(story);
  } catch (const ATE::Exception&) {
  }
}
