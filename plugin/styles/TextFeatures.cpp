/*
 * Turns the text features record into JSON and back, and holds the table that gives each language
 * name its host number. Reading takes the keys one by one into optional attributes, so an absent
 * key stays distinct from a set false or 0. Writing visits the same attributes and emits the set
 * ones, and the test for an empty record is built on that writer. Names are kept here as text;
 * they become host numbers only when the record is applied to the text engine.
 */
#include "TextFeatures.h"

#include "NameTables.h"
#include "base/JsonReaders.h"
#include "base/TextHelpers.h"

// The position is the host's number: "Finnish" is 1 and "English: UK" is 14. Inserting or
// reordering names shifts the numbers after them, and removing one leaves a null pointer in the
// last place. Names are matched exactly, so a changed spelling also changes the accepted JSON.
const std::array<const char*, 63> kLanguageNames = {
    "English: US",
    "Finnish",
    "French",
    "French: Canadian",
    "German: 1996 Reform",
    "German: Old Rules",
    "German: Swiss Old Rules",
    "Italian",
    "Norwegian: Bokmal",
    "Norwegian: Nynorsk",
    "Portuguese",
    "Portuguese: Brazillian",
    "Spanish",
    "Swedish",
    "English: UK",
    "Dutch: Old Rules",
    "Danish",
    "Catalan",
    "Russian",
    "Ukrainian",
    "Bulgarian",
    "Serbian",
    "Czech",
    "Polish",
    "Romanian",
    "Greek",
    "Turkish",
    "Icelandic",
    "Hungarian",
    "Chinese",
    "Japanese",
    "Croatian",
    "Hebrew",
    "Slovenian",
    "Belarusian",
    "Albanian",
    "Lithuanian",
    "Latvian",
    "Slovak",
    "Arabic",
    "Estonian",
    "Farsi",
    "German: 2006 Reform",
    "Dutch: 2005 Reform",
    "German: Swiss 2006 Reform",
    "English: Canadian",
    "Thai",
    "Vietnamese",
    "Lao",
    "Hindi",
    "Marathi",
    "Bengali",
    "Punjabi",
    "Gujarati",
    "Oriya",
    "Tamil",
    "Telugu",
    "Kannada",
    "Malayalam",
    "Burmese",
    "Sinhalese",
    "Khmer",
    "Indonesian",
};

namespace {

// Negative sizes, leadings and stroke widths read as 0.
void ReadLength(const nlohmann::json& json, const char* key, std::optional<double>& out) {
  SafeReadOptional(json, key, out);
  // A negative value stays set, as 0, instead of being dropped: a strokeWidth of -2 becomes 0,
  // which switches the stroke off when the record is applied.
  if (out && *out < 0) out = 0.0;
}

void ReadColor(const nlohmann::json& json, const char* key, std::optional<PFieldColor>& out) {
  // Tested first because at() throws for a key that is absent.
  if (!json.contains(key)) return;
  bool found = false;
  PFieldColor color(json.at(key), found);
  // A value in which the colour reader finds no colour leaves the attribute unset.
  if (found) out = color;
}

// "ltr" is true and "rtl" false, in any ASCII letter case; any other text nothing.
std::optional<bool> DirectionOfText(const std::string& text) {
  const std::string lower = ToLower(text);
  if (lower == "ltr") return true;
  if (lower == "rtl") return false;
  return std::nullopt;
}

}  // namespace

TextFeatures::TextFeatures(const nlohmann::json& json) {
  if (!json.is_object()) return;
  ReadLength(json, "fontSize", fontSize);
  SafeReadOptional(json, "fontName", fontName);
  SafeReadOptional(json, "fontFamily", fontFamily);
  SafeReadOptional(json, "fontStyle", fontStyle);
  ReadColor(json, "fillColor", fillColor);
  ReadColor(json, "strokeColor", strokeColor);
  SafeReadOptional(json, "autoLeading", autoLeading);
  ReadLength(json, "leading", leading);
  // Not checked against the name table here: an unknown name stays in the record and is written
  // back by WriteJson, but sets nothing when applied.
  SafeReadOptional(json, "charDirection", charDirection);
  SafeReadOptional(json, "baselineOption", baselineOption);
  SafeReadOptional(json, "strikethrough", strikethrough);
  SafeReadOptional(json, "underline", underline);
  ReadLength(json, "strokeWidth", strokeWidth);
  // Must follow the reading of strokeColor. A strokeWidth of 2 without a stroke colour, or beside
  // "None", is dropped, so that applying the record can't switch on a stroke by its width alone.
  if (!strokeColor || strokeColor->colorSpace == "None") strokeWidth.reset();
  SafeReadOptional(json, "strokeJoin", strokeJoin);
  SafeReadOptional(json, "overprintFill", overprintFill);
  SafeReadOptional(json, "overprintStroke", overprintStroke);
  SafeReadOptional(json, "tracking", tracking);
  SafeReadOptional(json, "kerningType", kerningType);
  SafeReadOptional(json, "baselineShift", baselineShift);
  SafeReadOptional(json, "horizontalScale", horizontalScale);
  SafeReadOptional(json, "verticalScale", verticalScale);
  SafeReadOptional(json, "rotation", rotation);
  SafeReadOptional(json, "language", language);
  SafeReadOptional(json, "justification", justification);
  SafeReadOptional(json, "firstLineIndent", firstLineIndent);
  SafeReadOptional(json, "composerEngine", composerEngine);
  SafeReadOptional(json, "everyLineComposer", everyLineComposer);
  // Takes a boolean or the text forms, but is written back as a boolean: "RTL" is read as false.
  // Text other than the two directions, or a value of another type, leaves it unset.
  if (json.contains("leftToRight")) {
    const nlohmann::json& value = json.at("leftToRight");
    if (value.is_boolean()) leftToRight = value.get<bool>();
    if (value.is_string()) leftToRight = DirectionOfText(value.get<std::string>());
  }
  std::string direction;
  // Unlike leftToRight, this key is read as text only.
  if (SafeReadFromJSON(json, "storyDirection", direction)) storyDirection = DirectionOfText(direction);
  SafeReadOptional(json, "charStyle", charStyle);
  SafeReadOptional(json, "paraStyle", paraStyle);
}

// Rests on WriteJson staying null until a first key is added, so an attribute missing from
// WriteJson would not count here either.
bool TextFeatures::Check() const { return !WriteJson().is_null(); }

nlohmann::json TextFeatures::WriteJson() const {
  nlohmann::json json;
  WriteIfGiven(json, "fontSize", fontSize);
  WriteIfGiven(json, "fontName", fontName);
  WriteIfGiven(json, "fontFamily", fontFamily);
  WriteIfGiven(json, "fontStyle", fontStyle);
  if (fillColor) json["fillColor"] = fillColor->WriteJson();
  if (strokeColor) json["strokeColor"] = strokeColor->WriteJson();
  WriteIfGiven(json, "autoLeading", autoLeading);
  WriteIfGiven(json, "leading", leading);
  WriteIfGiven(json, "charDirection", charDirection);
  WriteIfGiven(json, "baselineOption", baselineOption);
  WriteIfGiven(json, "strikethrough", strikethrough);
  WriteIfGiven(json, "underline", underline);
  WriteIfGiven(json, "strokeWidth", strokeWidth);
  WriteIfGiven(json, "strokeJoin", strokeJoin);
  WriteIfGiven(json, "overprintFill", overprintFill);
  WriteIfGiven(json, "overprintStroke", overprintStroke);
  WriteIfGiven(json, "tracking", tracking);
  WriteIfGiven(json, "kerningType", kerningType);
  WriteIfGiven(json, "baselineShift", baselineShift);
  WriteIfGiven(json, "horizontalScale", horizontalScale);
  WriteIfGiven(json, "verticalScale", verticalScale);
  WriteIfGiven(json, "rotation", rotation);
  WriteIfGiven(json, "language", language);
  WriteIfGiven(json, "justification", justification);
  WriteIfGiven(json, "firstLineIndent", firstLineIndent);
  WriteIfGiven(json, "composerEngine", composerEngine);
  WriteIfGiven(json, "everyLineComposer", everyLineComposer);
  WriteIfGiven(json, "leftToRight", leftToRight);
  // The outer test asks whether the direction is set and the inner one which it is, so a set false
  // is written as "rtl" and not skipped.
  if (storyDirection) json["storyDirection"] = *storyDirection ? "ltr" : "rtl";
  WriteIfGiven(json, "charStyle", charStyle);
  WriteIfGiven(json, "paraStyle", paraStyle);
  return json;
}
