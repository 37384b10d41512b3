/*
 * Turns the character and paragraph formatting of text, and the document's named styles, into JSON
 * and back. A feature is optional throughout: a missing key reads as an unset value and an unset
 * value writes no key, so "not given" stays apart from 0 or false. Readers check an object's keys
 * against a list before they take its values, and report bad input through Fail with the place it
 * stands at. Character features share one reader and one writer among runs, named styles and a
 * paragraph's default characters, so a new feature needs its key in the list, a line in the reader
 * and a line in the writer.
 */
#include "TextFormat.h"

#include "ValueReaders.h"
#include "model/text/ParagraphFeatures.h"

namespace host::io {
namespace {

// Every key that ReadCharFeatures looks up and WriteCharFeatures writes. Keys that belong to just
// one kind of holder, such as "length", "style" or "name", are added with With where that holder
// is read.
const std::vector<std::string> kCharKeys = {
    "font",      "size",     "fill",          "stroke",          "strokeWidth",   "leading",       "autoLeading",
    "direction", "baseline", "strikethrough", "underline",       "lineJoin",      "overprintFill", "overprintStroke",
    "tracking",  "kerning",  "baselineShift", "horizontalScale", "verticalScale", "rotation",      "language"};
// "direction" stands in both lists but means different things: here it is the paragraph's
// direction, in a run it is the override of the characters' direction, with its own range.
const std::vector<std::string> kParaKeys = {"composer",        "direction",         "justification",
                                            "firstLineIndent", "everyLineComposer", "defaultCharacters"};

// Takes the list by value, so the shared constant stays as it is and the caller gets an extended
// copy.
std::vector<std::string> With(std::vector<std::string> keys, std::initializer_list<const char*> more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// A key that is absent gives nullopt, not 0: "size" left out means the size is not set here, while
// "baselineShift": 0 sets a shift of 0.
std::optional<double> OptionalNumber(const Json& object, const char* key, const Place& where) {
  const Json* value = Find(object, key);
  if (value == nullptr) return std::nullopt;
  return ReadNumber(*value, where, Quoted(key));
}

// Looks for the key before reading, since ReadBool alone returns a plain bool and could not tell
// an absent key from one given as false.
std::optional<bool> OptionalBool(const Json& object, const char* key, const Place& where) {
  if (Find(object, key) == nullptr) return std::nullopt;
  return ReadBool(object, key, where, false);
}

std::optional<int32_t> OptionalInteger(const Json& object, const char* key, const Place& where) {
  const Json* value = Find(object, key);
  if (value == nullptr) return std::nullopt;
  return ReadInteger(*value, where, Quoted(key));
}

// An integer from 0 up to (not including) count.
std::optional<int32_t> OptionalChoice(const Json& object, const char* key, int32_t count, const Place& where) {
  const std::optional<int32_t> choice = OptionalInteger(object, key, where);
  // With a count of 3 the values 0, 1 and 2 pass, and 3 or -1 fails with "must be from 0 to 2". An
  // absent key skips the test and stays unset.
  if (choice && (*choice < 0 || *choice >= count))
    Fail(where, Quoted(key) + " must be from 0 to " + std::to_string(count - 1));
  return choice;
}

// A missing "style" gives the empty name, which stands for no named style; WriteName leaves the
// key out again for it.
std::u16string ReadName(const Json& object, const Place& where) {
  return ai::UnicodeString(ReadText(object, "style", where, "")).as_UTF16();
}

// "fill" or "stroke": a colour, or whether it is switched on.
void ReadPaint(const Json& object, const char* key, std::optional<bool>& on, std::optional<Color>& color,
               const Place& where, const DocumentObject& document) {
  // Three outcomes: without the key both values stay unset, a boolean sets the switch alone, and a
  // colour sets the colour and switches the paint on. WritePaint produces the same forms.
  const Json* value = Find(object, key);
  if (value == nullptr) return;
  // The colour is left unset here, so "fill": true says that the text is filled without saying in
  // which colour.
  if (value->is_boolean()) {
    on = value->get<bool>();
    return;
  }
  on = true;
  color = ReadColor(object, key, where, document);
}

// Each absent key leaves its feature unset, so an empty object gives features with nothing set.
// The counts handed to OptionalChoice are the limits of the accepted values: "kerning" takes 0 to
// 3, "language" 0 to 62.
CharFeatures ReadCharFeatures(const Json& object, const Place& where, const DocumentObject& document) {
  CharFeatures f;
  if (const Json* font = Find(object, "font")) f.font = ReadText(*font, where, "\"font\"");
  f.fontSize = OptionalNumber(object, "size", where);
  ReadPaint(object, "fill", f.fill, f.fillColor, where, document);
  ReadPaint(object, "stroke", f.stroke, f.strokeColor, where, document);
  f.lineWidth = OptionalNumber(object, "strokeWidth", where);
  f.leading = OptionalNumber(object, "leading", where);
  f.autoLeading = OptionalBool(object, "autoLeading", where);
  f.directionOverride = OptionalChoice(object, "direction", 3, where);
  f.baselineOption = OptionalChoice(object, "baseline", 3, where);
  f.strikethroughPosition = OptionalChoice(object, "strikethrough", 3, where);
  f.underlinePosition = OptionalChoice(object, "underline", 3, where);
  f.lineJoin = OptionalChoice(object, "lineJoin", 3, where);
  f.overprintFill = OptionalBool(object, "overprintFill", where);
  f.overprintStroke = OptionalBool(object, "overprintStroke", where);
  f.tracking = OptionalInteger(object, "tracking", where);
  f.autoKernType = OptionalChoice(object, "kerning", 4, where);
  f.baselineShift = OptionalNumber(object, "baselineShift", where);
  f.horizontalScale = OptionalNumber(object, "horizontalScale", where);
  f.verticalScale = OptionalNumber(object, "verticalScale", where);
  f.rotation = OptionalNumber(object, "rotation", where);
  f.language = OptionalChoice(object, "language", 63, where);
  return f;
}

ParaFeatures ReadParaFeatures(const Json& object, const Place& where, const DocumentObject& document) {
  ParaFeatures f;
  f.composerEngine = OptionalChoice(object, "composer", kComposerEngineCount, where);
  f.paragraphDirection = OptionalChoice(object, "direction", kParagraphDirectionCount, where);
  f.justification = OptionalChoice(object, "justification", kJustificationCount, where);
  f.firstLineIndent = OptionalNumber(object, "firstLineIndent", where);
  f.everyLineComposer = OptionalBool(object, "everyLineComposer", where);
  if (const Json* defaults = Find(object, "defaultCharacters")) {
    // The nested place points at the enclosing one, which must outlive it. The nested object is
    // checked against the bare character keys, so "style" and "length" are not among the keys
    // listed for it.
    const Place defaultsWhere{"defaultCharacters", 0, &where, true};
    CheckObject(*defaults, defaultsWhere);
    CheckKeys(*defaults, defaultsWhere, kCharKeys);
    f.defaultCharFeatures = ReadCharFeatures(*defaults, defaultsWhere, document);
  }
  return f;
}

// The list under the key, each item an object checked against the keys.
template <typename ReadItem>
void ReadList(const Json& object, const char* key, const char* part, const Place& where,
              const std::vector<std::string>& keys, ReadItem read) {
  // Without the key the callback is not called, so the caller's result stays as it was before the
  // call.
  const Json* list = Find(object, key);
  if (list == nullptr) return;
  if (!list->is_array()) Fail(where, Quoted(key) + " must be a list");
  for (size_t i = 0; i < list->size(); ++i) {
    // Places count from 1: the first item of "characters" is reported as run 1. The object and its
    // keys are checked before the callback runs, so callbacks can look up keys straight away.
    const Place itemWhere{part, i + 1, &where};
    CheckObject((*list)[i], itemWhere);
    CheckKeys((*list)[i], itemWhere, keys);
    read((*list)[i], itemWhere);
  }
}

// Stories written before character runs give all their characters one fill and stroke colour.
CharRuns FrameColors(const Json& frame, int32_t length, const Place& where, const DocumentObject& document) {
  CharRuns runs = PlainRuns(length);
  // The pointers to members let one loop body serve both paints: the first pass sets fill and
  // fillColor in every run, the second stroke and strokeColor.
  for (auto [key, on, color] : {std::tuple{"fill", &CharFeatures::fill, &CharFeatures::fillColor},
                                std::tuple{"stroke", &CharFeatures::stroke, &CharFeatures::strokeColor}}) {
    const Color read = ReadColor(frame, key, where, document);
    // A colour without a space leaves both the switch and the colour unset in the runs, instead of
    // recording the paint as switched off.
    if (read.space == Color::Space::None) continue;
    for (CharRun& run : runs) {
      run.features.*on = true;
      run.features.*color = read;
    }
  }
  return runs;
}

// Also used for whole numbers that are no choice, such as tracking. The range is not checked here;
// it is the reader that refuses a value outside it.
void WriteChoice(JsonWriter& json, const char* key, const std::optional<int32_t>& value) {
  if (!value) return;
  json.Key(key);
  json.Integer(*value);
}

void WriteNumber(JsonWriter& json, const char* key, const std::optional<double>& value) {
  if (!value) return;
  json.Key(key);
  json.Real(*value);
}

void WriteBool(JsonWriter& json, const char* key, const std::optional<bool>& value) {
  if (!value) return;
  json.Key(key);
  json.Boolean(*value);
}

void WritePaint(JsonWriter& json, const char* key, const std::optional<bool>& on, const std::optional<Color>& color,
                const ColorWriter& write) {
  // An unset switch does not equal false, so it passes the first test. Switched off writes false
  // and drops any colour kept beside it; switched on with no usable colour writes true. What
  // remains is written as the colour itself, which ReadPaint takes as switched on, so no separate
  // switch is needed.
  if (on == false || (on && (!color || color->space == Color::Space::None))) {
    json.Key(key);
    json.Boolean(*on);
  } else if (color) {
    write(key, *color);
  }
}

// The names written here must match those in kCharKeys and ReadCharFeatures, and each must go
// through the writer that fits its reader, or a written document would not read back.
void WriteCharFeatures(JsonWriter& json, const CharFeatures& f, const ColorWriter& color) {
  if (f.font) {
    json.Key("font");
    json.Text(*f.font);
  }
  WriteNumber(json, "size", f.fontSize);
  WritePaint(json, "fill", f.fill, f.fillColor, color);
  WritePaint(json, "stroke", f.stroke, f.strokeColor, color);
  WriteNumber(json, "strokeWidth", f.lineWidth);
  WriteNumber(json, "leading", f.leading);
  WriteBool(json, "autoLeading", f.autoLeading);
  WriteChoice(json, "direction", f.directionOverride);
  WriteChoice(json, "baseline", f.baselineOption);
  WriteChoice(json, "strikethrough", f.strikethroughPosition);
  WriteChoice(json, "underline", f.underlinePosition);
  WriteChoice(json, "lineJoin", f.lineJoin);
  WriteBool(json, "overprintFill", f.overprintFill);
  WriteBool(json, "overprintStroke", f.overprintStroke);
  WriteChoice(json, "tracking", f.tracking);
  WriteChoice(json, "kerning", f.autoKernType);
  WriteNumber(json, "baselineShift", f.baselineShift);
  WriteNumber(json, "horizontalScale", f.horizontalScale);
  WriteNumber(json, "verticalScale", f.verticalScale);
  WriteNumber(json, "rotation", f.rotation);
  WriteChoice(json, "language", f.language);
}

void WriteParaFeatures(JsonWriter& json, const ParaFeatures& f, const ColorWriter& color) {
  WriteChoice(json, "composer", f.composerEngine);
  WriteChoice(json, "direction", f.paragraphDirection);
  WriteChoice(json, "justification", f.justification);
  WriteNumber(json, "firstLineIndent", f.firstLineIndent);
  WriteBool(json, "everyLineComposer", f.everyLineComposer);
  // Tests whether the default characters are present, not whether they hold anything: a present
  // but empty set is written as an empty object and so reads back as present.
  if (!f.defaultCharFeatures) return;
  json.Key("defaultCharacters");
  json.BeginObject();
  WriteCharFeatures(json, *f.defaultCharFeatures, color);
  json.EndObject();
}

void WriteName(JsonWriter& json, const char* key, const std::u16string& name) {
  if (name.empty()) return;
  json.Key(key);
  json.Text(ai::UnicodeString(name).as_UTF8());
}

}  // namespace

CharRuns ReadCharacterRuns(const Json& frame, int32_t length, const Place& where, const DocumentObject& document) {
  // The older form is chosen by the absence of "characters" alone; an empty list counts as present
  // and goes through the coverage check below.
  if (Find(frame, "characters") == nullptr) return FrameColors(frame, length, where, document);
  // Two sources for the same colours could contradict each other, so a frame that holds both forms
  // is refused rather than one being given precedence.
  if (Find(frame, "fill") != nullptr || Find(frame, "stroke") != nullptr)
    Fail(where, "a frame with \"characters\" gives their colours there, not in \"fill\" or \"stroke\"");
  CharRuns runs;
  int32_t covered = 0;
  ReadList(frame, "characters", "run", where, With(kCharKeys, {"length", "style"}),
           [&](const Json& item, const Place& itemWhere) {
             const Json* count = Find(item, "length");
             // A missing "length" becomes 0 and so fails the same test as a length given as 0 or
             // less.
             const int32_t runLength = count != nullptr ? ReadInteger(*count, itemWhere, "\"length\"") : 0;
             if (runLength < 1) Fail(itemWhere, "\"length\" must be 1 or more");
             covered += runLength;
             if (covered > length) Fail(itemWhere, "the runs are longer than the text");
             runs.push_back({runLength, ReadCharFeatures(item, itemWhere, document), ReadName(item, itemWhere)});
           });
  // Runs must reach the end of the text exactly: for a text of 10 units, runs of 4 and 5 fail
  // here, and 4 and 6 pass.
  if (covered != length) Fail(where, "\"characters\" must cover the text (" + std::to_string(length) + " units)");
  MergeRuns(runs);
  return runs;
}

// The story's text and document must be set beforehand: the text gives the number of paragraphs
// allowed, the document is handed on for reading colours.
void ReadParagraphs(const Json& frame, StoryObject& story, const Place& where) {
  const Json* list = Find(frame, "paragraphs");
  // Fewer entries than paragraphs are accepted, and the lists then end early. A value that is no
  // list passes this test and is refused by ReadList.
  if (list != nullptr && list->is_array() && list->size() > size_t(ParagraphCount(story.text)))
    Fail(where, "\"paragraphs\" lists more paragraphs than the text has");
  story.paragraphs.clear();
  story.paragraphStyles.clear();
  ReadList(frame, "paragraphs", "paragraph", where, With(kParaKeys, {"style"}),
           [&](const Json& item, const Place& itemWhere) {
             // Both lists grow by one for each item, even when it has no features or no style, so
             // the same index means the same paragraph in both.
             story.paragraphs.push_back(ReadParaFeatures(item, itemWhere, *story.document));
             story.paragraphStyles.push_back(ReadName(item, itemWhere));
           });
}

TextStyles ReadTextStyles(const Json& root, const DocumentObject& document) {
  TextStyles styles;
  // Unlike the "style" of a run, which may be missing, the name of a style is required, as runs
  // and paragraphs refer to it by name.
  auto name = [](const Json& item, const Place& where) {
    std::u16string text = ai::UnicodeString(ReadText(item, "name", where, "")).as_UTF16();
    if (text.empty()) Fail(where, "a named style needs a \"name\"");
    return text;
  };
  ReadList(root, "characterStyles", "character style", kDocumentPlace, With(kCharKeys, {"name"}),
           [&](const Json& item, const Place& where) {
             std::u16string styleName = name(item, where);
             // Looks only among the character styles read so far, before the new one is added.
             // Paragraph styles have their own check, so one of each kind may share a name.
             if (FindCharStyle(styles, styleName) != nullptr) Fail(where, "a second style of the same name");
             styles.characterStyles.push_back({std::move(styleName), ReadCharFeatures(item, where, document)});
           });
  ReadList(root, "paragraphStyles", "paragraph style", kDocumentPlace, With(kParaKeys, {"name"}),
           [&](const Json& item, const Place& where) {
             std::u16string styleName = name(item, where);
             if (FindParaStyle(styles, styleName) != nullptr) Fail(where, "a second style of the same name");
             styles.paragraphStyles.push_back({std::move(styleName), ReadParaFeatures(item, where, document)});
           });
  return styles;
}

void WriteCharacterRuns(JsonWriter& json, const CharRuns& runs, const ColorWriter& color) {
  if (runs.empty()) return;
  json.Key("characters");
  json.BeginList();
  for (const CharRun& run : runs) {
    json.BeginObject();
    json.Key("length");
    json.Integer(run.length);
    WriteCharFeatures(json, run.features, color);
    WriteName(json, "style", run.style);
    json.EndObject();
  }
  json.EndList();
}

void WriteParagraphs(JsonWriter& json, const StoryObject& story, const ColorWriter& color) {
  // The two lists may differ in length, and the longer one decides: 3 sets of features and 1 style
  // name give 3 entries.
  const size_t count = std::max(story.paragraphs.size(), story.paragraphStyles.size());
  if (count == 0) return;
  json.Key("paragraphs");
  json.BeginList();
  for (size_t i = 0; i < count; ++i) {
    // Entries belong to paragraphs by position, so one with nothing to say is still written, as an
    // empty object; skipping it would shift the later ones onto the wrong paragraphs.
    json.BeginObject();
    WriteParaFeatures(json, LocalParaFeatures(story, int32_t(i)), color);
    WriteName(json, "style", ParagraphStyleOf(story, int32_t(i)));
    json.EndObject();
  }
  json.EndList();
}

namespace {

// A list of named styles under `key`, each its name and its features; nothing when empty.
template <typename Style, typename WriteFeatures>
void WriteNamedStyles(JsonWriter& json, const char* key, const std::vector<Style>& styles, WriteFeatures write) {
  if (styles.empty()) return;
  json.Key(key);
  json.BeginList();
  for (const Style& style : styles) {
    json.BeginObject();
    WriteName(json, "name", style.name);
    // The callback adds its keys to the object already open, so name and features lie side by
    // side, as ReadTextStyles expects them.
    write(style.features);
    json.EndObject();
  }
  json.EndList();
}

}  // namespace

void WriteTextStyles(JsonWriter& json, const TextStyles& styles, const ColorWriter& color) {
  WriteNamedStyles(json, "characterStyles", styles.characterStyles,
                   [&](const CharFeatures& features) { WriteCharFeatures(json, features, color); });
  WriteNamedStyles(json, "paragraphStyles", styles.paragraphStyles,
                   [&](const ParaFeatures& features) { WriteParaFeatures(json, features, color); });
}

}  // namespace host::io
