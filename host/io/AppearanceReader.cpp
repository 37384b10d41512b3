/*
 * Turns the JSON that describes paint into the model's styles, failing with the place of the fault
 * when a key is unknown or a value doesn't fit. The free functions choose between the shorthand
 * and a whole "appearance"; the latter goes through AppearanceReader, which descends from the
 * appearance to its paint fields, effects and blends, handing each level a Place that points to
 * the one above. Dictionaries inside go back to the caller's readEntries. Stroke drawing is shared
 * by paint fields and dictionary entries.
 */
#include "AppearanceReader.h"

#include "ValueReaders.h"
#include "model/Appearance.h"
#include "model/Nesting.h"

namespace host::io {
namespace {

// Keeps references to the document and to readEntries, so it must not outlive either;
// ReadOwnAppearance uses it as a temporary within one expression.
class AppearanceReader {
 public:
  AppearanceReader(const DocumentObject& document, const EntriesReader& readEntries)
      : document_(document), readEntries_(readEntries) {}

  Appearance Read(const Json& json, const Place& where) {
    CheckObject(json, where);
    CheckKeys(json, where, {"preEffects", "paintFields", "contentsPosition", "postEffects", "blend"});
    Appearance appearance;
    appearance.preEffects = Effects(json, "preEffects", where);
    ForEach(json, "paintFields", where, "paint field",
            [&](const Json& field, const Place& at) { appearance.paintFields.push_back(Field(field, at)); });
    if (const Json* position = Find(json, "contentsPosition"))
      appearance.contentsPosition = ReadInteger(*position, where, "\"contentsPosition\"");
    appearance.postEffects = Effects(json, "postEffects", where);
    appearance.blend = ReadBlend(json, where);
    return appearance;
  }

 private:
  // Calls each for every element in list order, and not at all when the key is absent. Places
  // count from 1, so element 0 of "paintFields" is reported as paint field 1. The Place passed on
  // lives only for that call and points to where, so each must not keep it.
  template <typename Each>
  void ForEach(const Json& json, const char* key, const Place& where, const char* part, Each each) {
    const Json* list = Find(json, key);
    if (list == nullptr) return;
    if (!list->is_array()) Fail(where, Quoted(key) + " must be a list");
    for (size_t i = 0; i < list->size(); ++i) each((*list)[i], Place{part, i + 1, &where});
  }

  std::vector<LiveEffect> Effects(const Json& json, const char* key, const Place& where) {
    std::vector<LiveEffect> effects;
    ForEach(json, key, where, "effect",
            [&](const Json& effect, const Place& at) { effects.push_back(Effect(effect, at)); });
    return effects;
  }

  LiveEffect Effect(const Json& json, const Place& where) {
    CheckObject(json, where);
    CheckKeys(json, where, {"name", "visible", "params"});
    LiveEffect effect;
    effect.name = ReadText(json, "name", where, "");
    // A missing name and an empty one fail alike, since the fallback is the empty text.
    if (effect.name.empty()) Fail(where, "an effect needs a \"name\"");
    effect.visible = ReadBool(json, "visible", where, true);
    effect.params = Dictionary(json, "params", where);
    return effect;
  }

  // An absent key gives a null Ref, while an empty object gives a dictionary without entries, so
  // the two stay distinguishable for whoever uses the result.
  Ref<DictionaryObject> Dictionary(const Json& json, const char* key, const Place& where) {
    const Json* value = Find(json, key);
    if (value == nullptr) return {};
    auto dictionary = MakeRef<DictionaryObject>();
    readEntries_(*value, *dictionary, Place{key, 0, &where, true});
    return dictionary;
  }

  // Without the key the result is a default Blend; once "blend" is there, leaving out "on" means
  // true.
  Blend ReadBlend(const Json& json, const Place& where) {
    const Json* value = Find(json, "blend");
    if (value == nullptr) return {};
    const Place at{"blend", 0, &where, true};
    CheckObject(*value, at);
    CheckKeys(*value, at, {"on", "values"});
    return Blend{Dictionary(*value, "values", at), ReadBool(*value, "on", at, true)};
  }

  PaintField Field(const Json& json, const Place& where) {
    CheckObject(json, where);
    const bool fill = json.contains("fill");
    // The two are equal when both keys are there or neither is, so this one comparison refuses
    // both cases.
    if (fill == json.contains("stroke")) Fail(where, "a paint field is either a \"fill\" or a \"stroke\"");
    std::vector<std::string> keys = {"visible", "overprint", "evenOdd", "focused", "blend", "effects", "paintData"};
    const std::vector<std::string> own =
        fill ? std::vector<std::string>{"fill"}
             : std::vector<std::string>{"stroke", "width",      "dash",   "cap",
                                        "join",   "miterLimit", "params", "strokeEffect"};
    // The allowed keys depend on the kind of field: {"fill": ..., "width": 2} fails in CheckKeys,
    // because "width" is added for strokes alone.
    keys.insert(keys.end(), own.begin(), own.end());
    CheckKeys(json, where, keys);
    // The false and the 1 are only starting values: evenOdd is read again below, and ReadStroke
    // replaces the whole of field.stroke.
    PaintField field = fill ? NewFill(ReadColor(json, "fill", where, document_), false)
                            : NewStroke(ReadColor(json, "stroke", where, document_), 1);
    if (!fill) ReadStroke(json, where, field);
    field.visible = ReadBool(json, "visible", where, true);
    field.overprint = ReadBool(json, "overprint", where, false);
    field.evenOdd = ReadBool(json, "evenOdd", where, false);
    field.focused = ReadBool(json, "focused", where, false);
    field.blend = ReadBlend(json, where);
    field.effects = Effects(json, "effects", where);
    if (const Json* data = Find(json, "paintData")) {
      const Numbers values = ReadNumbers(*data, where, "\"paintData\"", {8});
      // std::copy checks no bounds, so the count asked of ReadNumbers has to fit what paintData
      // holds.
      std::copy(values.begin(), values.end(), field.paintData.begin());
    }
    return field;
  }

  void ReadStroke(const Json& json, const Place& where, PaintField& field) {
    field.stroke = ReadStrokeDrawing(json, where);
    field.strokeParams = Dictionary(json, "params", where);
    field.strokeEffect = ReadText(json, "strokeEffect", where, "");
  }

  const DocumentObject& document_;
  const EntriesReader& readEntries_;
};

// Reads an optional number from 0 to 2, with 0 for an absent key. The range is checked on the
// 32-bit value, before narrowing: 65537 cast to int16_t first would become 1 and pass.
int16_t Choice(const Json& json, const char* key, const Place& where) {
  const Json* value = Find(json, key);
  if (value == nullptr) return 0;
  const int32_t number = ReadInteger(*value, where, Quoted(key));
  if (number < 0 || number > 2) Fail(where, Quoted(key) + " runs from 0 to 2");
  return static_cast<int16_t>(number);
}

}  // namespace

// Checks no keys itself, because the object also holds keys that belong to its callers; they run
// CheckKeys with their own lists before calling. A new drawing key must therefore be added to the
// lists in Field and ReadStyleEntry too.
StrokeStyle ReadStrokeDrawing(const Json& object, const Place& where) {
  StrokeStyle stroke;
  stroke.width = ReadNumber(object, "width", where, 1);
  if (const Json* dash = Find(object, "dash")) {
    if (!dash->is_array()) Fail(where, "\"dash\" must be a list of lengths");
    // Has to precede the loop, which writes dashes[i] without a check of its own. A list [4, 2]
    // sets the first two lengths and a dashCount of 2.
    if (dash->size() > kMaxDashes) Fail(where, "\"dash\" holds at most six lengths");
    for (size_t i = 0; i < dash->size(); ++i) stroke.dashes[i] = ReadNumber((*dash)[i], where, "a dash length");
    stroke.dashCount = static_cast<int16_t>(dash->size());
  }
  stroke.cap = Choice(object, "cap", where);
  stroke.join = Choice(object, "join", where);
  stroke.miterLimit = ReadNumber(object, "miterLimit", where, 4);
  return stroke;
}

// Every kind other than "fillStyle" is read as a stroke, so the caller has to have settled that it
// is one of the two.
Value ReadStyleEntry(const std::string& kind, const Json& object, const Place& where, const DocumentObject& document) {
  CheckObject(object, where);
  const bool fill = kind == "fillStyle";
  CheckKeys(object, where,
            fill ? std::vector<std::string>{"color", "overprint"}
                 : std::vector<std::string>{"color", "overprint", "width", "dash", "cap", "join", "miterLimit"});
  const Color color = ReadColor(object, "color", where, document);
  const bool overprint = ReadBool(object, "overprint", where, false);
  if (fill) return FillStyleEntry{color, overprint};
  return StrokeStyleEntry{color, overprint, ReadStrokeDrawing(object, where)};
}

PathStyle ReadOwnAppearance(const Json& object, const Place& where, const DocumentObject& document,
                            const EntriesReader& readEntries) {
  const Json* appearance = Find(object, "appearance");
  if (appearance == nullptr) return NoPaint();
  const Place place{"appearance", 0, &where, true};
  Appearance read = AppearanceReader(document, readEntries).Read(*appearance, place);
  // Measured before the appearance is copied and made into a style; a height equal to the limit
  // still passes.
  if (HeightOf(read) > kMaxAppearanceNesting)
    Fail(place, "entries nested deeper than " + std::to_string(kMaxAppearanceNesting) + " levels");
  return StyleOf(CopyOf(read));
}

PathStyle ReadPaint(const Json& object, const Place& where, const DocumentObject& document,
                    const EntriesReader& readEntries) {
  const Json* appearance = Find(object, "appearance");
  if (appearance == nullptr) return ReadStyle(object, where, document);
  // The first shorthand key found in this order is the one named: with "appearance", "stroke" and
  // "evenOdd" together, the message says "stroke".
  for (const char* shorthand : {"fill", "stroke", "strokeWidth", "evenOdd"})
    if (Find(object, shorthand) != nullptr)
      Fail(where, "give the paint either as \"appearance\" or as " + Quoted(shorthand) + " and its like, not both");
  return ReadOwnAppearance(object, where, document, readEntries);
}

PathStyle ReadGroupPaint(const Json& object, const Place& where, const DocumentObject& document,
                         const EntriesReader& readEntries) {
  // Any one key is enough to leave the group's default, even "strokeWidth" alone, which ReadPaint
  // then passes to ReadStyle. The list must cover what ReadPaint looks for, or a group with just
  // the missing key would come out as NoPaint without an error.
  for (const char* key : {"appearance", "fill", "stroke", "strokeWidth", "evenOdd"})
    if (Find(object, key) != nullptr) return ReadPaint(object, where, document, readEntries);
  return NoPaint();
}

}  // namespace host::io
