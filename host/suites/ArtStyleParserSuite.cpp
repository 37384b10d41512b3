// "AI Art Style Parser Suite": a style taken apart into its effects, paint fields and blend,
// edited, and made into a new unnamed style. A parser edits its own deep copy of the style
// (model/Appearance.h), so nothing reaches a style or art until a new style is made.
#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "AIArtStyleParser.h"
#include "AIDictionary.h"
#include "ArtStyleOfArt.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "LiveEffects.h"
#include "ModelHandles.h"
#include "model/Appearance.h"
#include "model/ArtStyles.h"
#include "model/Copy.h"
#include "model/Edit.h"
#include "model/Handles.h"
#include "model/Nesting.h"
#include "runtime/SuiteRegistry.h"

// One effect inside a parser, a loose field or the list of loose effects. It is allocated on its
// own, so its address serves as the handle and survives changes to the list that holds it.
struct ParserEffectObject : AIParserEffectOpaque {
  host::LiveEffect effect;
};

// Ties the opaque handle type to the object type behind it, as the similar specialisations below
// do for fields, blends and parsers.
template <>
struct host::HandleTraits<AIParserEffectOpaque> {
  using Object = ParserEffectObject;
};

using ParserEffects = std::vector<std::unique_ptr<ParserEffectObject>>;

// While a field is in a parser its effects are objects of their own (field.effects stays empty),
// so that handles to them stay valid while the list around them changes.
struct PaintFieldObject : AIPaintFieldOpaque {
  // Holds everything about the field but its effects. FieldObject splits the two and PlainField
  // joins them again; code that copies this member alone loses the effects.
  host::PaintField field;
  ParserEffects effects;
};

template <>
struct host::HandleTraits<AIPaintFieldOpaque> {
  using Object = PaintFieldObject;
};

// Wraps the blend of a whole style. It is a member of its parser, not an allocation of its own, so
// its handle is good for exactly as long as the parser lives.
struct BlendFieldObject : AIBlendFieldOpaque {
  host::Blend blend;
};

template <>
struct host::HandleTraits<AIBlendFieldOpaque> {
  using Object = BlendFieldObject;
};

// The working state of one parser, laid out like an Appearance: effects before the fields, the
// fields, effects after them and the blend. The contents position is a place among the fields. The
// parsed flag is false in a new parser and is set by ParseStyle and MergeStyleIntoParser.
struct StyleParserObject : AIStyleParserOpaque {
  bool parsed = false;
  ParserEffects preEffects;
  std::vector<std::unique_ptr<PaintFieldObject>> fields;
  int32_t contentsPosition = 0;
  ParserEffects postEffects;
  BlendFieldObject blend;
};

template <>
struct host::HandleTraits<AIStyleParserOpaque> {
  using Object = StyleParserObject;
};

namespace host {
namespace {

// The name passed to Fault by the functions of this suite.
constexpr const char* kArtStyleParserSuiteName = kAIArtStyleParserSuite.name;

// Parsers live until disposed; the host keeps them apart from documents.
std::set<std::unique_ptr<StyleParserObject>>& Parsers() {
  // Built on the first call. The set owns the parsers, and erasing one destroys its fields,
  // effects and blend with it.
  static std::set<std::unique_ptr<StyleParserObject>> parsers;
  return parsers;
}

// New paint fields that no parser holds yet.
std::vector<std::unique_ptr<PaintFieldObject>>& LooseFields() {
  // Fields wait here between NewPaintFieldFill or NewPaintFieldStroke and InsertNthPaintField,
  // which moves them out.
  static std::vector<std::unique_ptr<PaintFieldObject>> fields;
  return fields;
}

// The handle is compared with the address of each parser and never followed, so one that was
// disposed of is answered with null. The set is keyed by unique_ptr, which is why a raw pointer is
// searched for one by one.
StyleParserObject* LiveParser(AIStyleParser parser) {
  for (const auto& live : Parsers())
    if (live.get() == parser) return live.get();
  return nullptr;
}

// Compares addresses only, so the handle may be stale.
bool Holds(const std::vector<std::unique_ptr<PaintFieldObject>>& fields, AIParserPaintField field) {
  return std::any_of(fields.begin(), fields.end(), [&](const auto& live) { return live.get() == field; });
}

// A field of a live parser, or a new one not yet inserted.
PaintFieldObject* LiveField(AIParserPaintField field) {
  // Null is refused at once. Otherwise the handle is cast to its object only after a list has been
  // found that holds it.
  if (field == nullptr) return nullptr;
  for (const auto& parser : Parsers())
    if (Holds(parser->fields, field)) return ObjectOf(field);
  return Holds(LooseFields(), field) ? ObjectOf(field) : nullptr;
}

// The handle is the address of a member of a live parser, so it is found by comparing with the
// blend of each. A null handle matches none.
BlendFieldObject* LiveBlendField(AIParserBlendField blend) {
  for (const auto& parser : Parsers())
    if (&parser->blend == blend) return &parser->blend;
  return nullptr;
}

// The field of a call, or the error to answer: missing output, a field of the other kind.
template <typename Out>
AIErr FieldOf(const char* function, AIParserPaintField field, Out* out, PaintFieldObject** live) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, function)) return err;
  *live = LiveField(field);
  // A dead field is reported before a missing output. Whether the field is a fill or a stroke is
  // left to the caller, which knows the kind it needs. The setters pass their input pointer as
  // out, just to have it tested for null.
  if (*live == nullptr) return kInvalidHandleErr;
  return out == nullptr ? kBadParameterErr : kNoErr;
}

// Appends an object for each effect, in order; the empty braces stand for the handle's base. The
// values are taken as they are, so ParseStyle and MergeStyleIntoParser run the appearance through
// CopyOf first.
void AddEffects(ParserEffects& list, const std::vector<LiveEffect>& effects) {
  for (const LiveEffect& effect : effects)
    list.push_back(std::make_unique<ParserEffectObject>(ParserEffectObject{{}, effect}));
}

// The way back from AddEffects: the plain values in the same order, ready for an Appearance.
std::vector<LiveEffect> PlainEffects(const ParserEffects& list) {
  std::vector<LiveEffect> effects;
  for (const auto& each : list) effects.push_back(each->effect);
  return effects;
}

// A parser's field object of a model field (whose dictionaries the parser owns).
std::unique_ptr<PaintFieldObject> FieldObject(PaintField field) {
  auto object = std::make_unique<PaintFieldObject>();
  AddEffects(object->effects, field.effects);
  // The effects now live in the objects made above. Were they left in the field too, there would
  // be two lists, and an edit of the objects would not reach this one.
  field.effects.clear();
  object->field = std::move(field);
  return object;
}

// The model field of a parser's field object.
PaintField PlainField(const PaintFieldObject& object) {
  PaintField field = object.field;
  // The stored field has an empty effect list, so it is filled from the objects, which hold the
  // current state.
  field.effects = PlainEffects(object.effects);
  return field;
}

// Appends to what the parser already holds and clears nothing. It leaves the contents position and
// the blend alone, which ParseStyle sets itself and a merge keeps.
void AddFields(StyleParserObject& parser, const Appearance& appearance) {
  for (const PaintField& field : appearance.paintFields) parser.fields.push_back(FieldObject(field));
  AddEffects(parser.preEffects, appearance.preEffects);
  AddEffects(parser.postEffects, appearance.postEffects);
}

AIErr NewParser(AIStyleParser* parser) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "NewParser")) return err;
  if (parser == nullptr) return kBadParameterErr;
  *parser = Parsers().insert(std::make_unique<StyleParserObject>()).first->get();
  return kNoErr;
}

AIErr DisposeParser(AIStyleParser parser) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "DisposeParser")) return err;
  auto& parsers = Parsers();
  auto found = std::find_if(parsers.begin(), parsers.end(), [&](const auto& live) { return live.get() == parser; });
  if (found == parsers.end()) return kInvalidHandleErr;
  // Handles to the fields, the effects and the blend of this parser are refused from here on, as
  // the lookups no longer find them in a live parser.
  parsers.erase(found);
  return kNoErr;
}

AIErr ParseStyle(AIStyleParser parser, AIArtStyleHandle style) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "ParseStyle")) return err;
  StyleParserObject* parserObject = LiveParser(parser);
  const ArtStyleObject* styleObject = LiveArtStyle(style);
  if (parserObject == nullptr || styleObject == nullptr) return kInvalidHandleErr;
  // The deep copy separates the parser from the style, so that edits of effect parameters or blend
  // values do not show in the art that uses the style.
  const Appearance appearance = CopyOf(AppearanceOf(styleObject->paint));
  *parserObject = StyleParserObject{};
  // The parser was emptied in place just before. Its own handle and that of its blend keep
  // working, while handles to its former fields and effects go dead.
  AddFields(*parserObject, appearance);
  parserObject->contentsPosition = appearance.contentsPosition;
  parserObject->blend.blend = appearance.blend;
  parserObject->parsed = true;
  return kNoErr;
}

AIErr MergeStyleIntoParser(AIStyleParser parser, AIArtStyleHandle style) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "MergeStyleIntoParser")) return err;
  StyleParserObject* parserObject = LiveParser(parser);
  const ArtStyleObject* styleObject = LiveArtStyle(style);
  if (parserObject == nullptr || styleObject == nullptr) return kInvalidHandleErr;
  // The style's fields and effects go behind those already there: a parser of 2 fields merged with
  // a style of 3 holds 5. The position of the contents and the blend stay those of the parser.
  AddFields(*parserObject, CopyOf(AppearanceOf(styleObject->paint)));
  parserObject->parsed = true;
  return kNoErr;
}

// Tells whether a style has been read into the parser. It looks at the flag alone and does not
// examine the content.
AIErr IsStyleParseable(AIStyleParser parser, bool* parseable) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "IsStyleParseable")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (parseable == nullptr) return kBadParameterErr;
  *parseable = parserObject->parsed;
  return kNoErr;
}

AIErr RemoveAllEffects(AIStyleParser parser) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "RemoveAllEffects")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  // Clears the three places where effects live: before the fields, after them and within each
  // field. The fields themselves stay, with their colours and blends, but handles to the removed
  // effects are refused afterwards.
  parserObject->preEffects.clear();
  parserObject->postEffects.clear();
  for (const auto& field : parserObject->fields) field->effects.clear();
  return kNoErr;
}

// Puts the parser's parts back into one Appearance and makes a style of it in the current
// document, which need not be the one the parsed style came from. The parser is only read and can
// be edited further and used again.
AIErr CreateNewStyle(AIStyleParser parser, AIArtStyleHandle* style) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "CreateNewStyle")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (style == nullptr) return kBadParameterErr;
  Appearance appearance;
  // The order of the parts follows the parser's lists, so what was inserted or removed there shows
  // here unchanged.
  appearance.preEffects = PlainEffects(parserObject->preEffects);
  for (const auto& field : parserObject->fields) appearance.paintFields.push_back(PlainField(*field));
  appearance.contentsPosition = parserObject->contentsPosition;
  appearance.postEffects = PlainEffects(parserObject->postEffects);
  appearance.blend = parserObject->blend.blend;
  // Checked before the style is made, so an appearance that is refused leaves no style behind in
  // the document.
  if (AIErr err = CheckAppearanceNesting(appearance)) return err;
  *style = &SharedStyle(*document, StyleOf(CopyOf(appearance)));
  return kNoErr;
}

// The count covers fills and strokes together, as they share one list.
AIErr CountPaintFields(AIStyleParser parser, int32_t* count) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "CountPaintFields")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(parserObject->fields.size());
  return kNoErr;
}

// Answers a handle and not a copy: setting the field's colour or blend through it edits the parser
// directly. The handle stays good while other fields are inserted or removed around it.
AIErr GetNthPaintField(AIStyleParser parser, int32_t index, AIParserPaintField* field) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetNthPaintField")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  // The size is compared as a signed number, so index and size are of like kind; valid indexes run
  // from 0 to the size less one.
  if (field == nullptr || index < 0 || index >= std::ssize(parserObject->fields)) return kBadParameterErr;
  *field = parserObject->fields[static_cast<size_t>(index)].get();
  return kNoErr;
}

// Colours a document can't hold, and more than six dashes, are refused.
std::optional<PaintField> FieldFrom(bool fill, const AIColor& color, const AIArtStylePaintData* data) {
  // An empty answer has two causes, no current document or a colour that document can't take.
  // NewPaintFieldFill and NewPaintFieldStroke tell them apart by asking for the document again.
  const DocumentObject* document = CurrentDocument();
  if (document == nullptr) return std::nullopt;
  const std::optional<Color> paint = FromAIColor(color, *document);
  if (!paint) return std::nullopt;
  // The stroke starts with a width of 0 because ApplyStroke overwrites its whole stroke style
  // afterwards.
  PaintField field = fill ? NewFill(*paint, false) : NewStroke(*paint, 0);
  if (data != nullptr) field.paintData = data->values;
  return field;
}

// Converts first and writes only when that worked, so the field is unchanged when false is
// answered. The colour is not set here; callers take it from FieldFrom.
bool ApplyStroke(PaintField& field, const AIStrokeStyle& stroke) {
  std::optional<StrokeStyle> drawn = FromAIStrokeStyle(stroke);
  if (!drawn) return false;
  field.overprint = stroke.overprint;
  field.stroke = *drawn;
  return true;
}

// The list of loose fields takes ownership and the caller gets the address. The field is allocated
// on its own, so the handle holds while the list grows.
AIErr HandOutLoose(PaintField field, AIParserPaintField* out) {
  LooseFields().push_back(FieldObject(std::move(field)));
  *out = LooseFields().back().get();
  return kNoErr;
}

AIErr NewPaintFieldFill(const AIFillStyle* fill, const AIArtStylePaintData* data, AIParserPaintField* field) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "NewPaintFieldFill")) return err;
  if (fill == nullptr || field == nullptr) return kBadParameterErr;
  // Builds the field completely before it is handed out, so a refused colour leaves no loose field
  // behind.
  std::optional<PaintField> made = FieldFrom(true, fill->color, data);
  if (!made) return CurrentDocument() == nullptr ? kNoDocumentErr : kBadParameterErr;
  made->overprint = fill->overprint;
  return HandOutLoose(std::move(*made), field);
}

AIErr NewPaintFieldStroke(const AIStrokeStyle* stroke, const AIArtStylePaintData* data, AIParserPaintField* field) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "NewPaintFieldStroke")) return err;
  if (stroke == nullptr || field == nullptr) return kBadParameterErr;
  std::optional<PaintField> made = FieldFrom(false, stroke->color, data);
  if (!made) return CurrentDocument() == nullptr ? kNoDocumentErr : kBadParameterErr;
  // A stroke style that can't be taken over is refused before the field becomes loose.
  if (!ApplyStroke(*made, *stroke)) return kBadParameterErr;
  return HandOutLoose(std::move(*made), field);
}

// A new field moves into the parser; a field of any parser is inserted as a copy.
AIErr InsertNthPaintField(AIStyleParser parser, int32_t index, AIParserPaintField field) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "InsertNthPaintField")) return err;
  auto* const parserObject = LiveParser(parser);
  PaintFieldObject* fieldObject = LiveField(field);
  if (parserObject == nullptr || fieldObject == nullptr) return kInvalidHandleErr;
  auto& fields = parserObject->fields;
  // In a list of 2 fields the index may be -1, 0, 1 or 2: 0 puts the field first, and both 2 and
  // -1 put it last.
  if (index < -1 || index > std::ssize(fields)) return kBadParameterErr;
  const auto at = index == -1 ? fields.end() : fields.begin() + index;
  auto& loose = LooseFields();
  auto found = std::find_if(loose.begin(), loose.end(), [&](const auto& live) { return live.get() == field; });
  // Not loose means that some parser holds the field, perhaps this very one. The copy goes through
  // a one-field Appearance because that is what CopyOf takes; it gets a handle of its own, and the
  // old handle still names the original.
  if (found == loose.end()) {
    fields.insert(at, FieldObject(CopyOf(Appearance{{}, {PlainField(*fieldObject)}, 0, {}, {}}).paintFields[0]));
    return kNoErr;
  }
  // The object itself moves, so the caller's handle stays valid and now names the field inside the
  // parser. Inserting the same handle again therefore makes a copy.
  fields.insert(at, std::move(*found));
  // The move left an empty pointer in the loose list, and this takes that entry out.
  loose.erase(found);
  return kNoErr;
}

// The stand-in's fields belong to their parser, so a removed field is always deleted.
AIErr RemovePaintField(AIStyleParser parser, AIParserPaintField field, bool) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "RemovePaintField")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  auto& fields = parserObject->fields;
  // Only the fields of the given parser are searched, so a loose field or one of another parser is
  // refused as an invalid handle.
  auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& live) { return live.get() == field; });
  if (found == fields.end()) return kInvalidHandleErr;
  fields.erase(found);
  return kNoErr;
}

AIErr IsFill(AIParserPaintField field, bool* fill) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("IsFill", field, fill, &live)) return err;
  *fill = live->field.fill;
  return kNoErr;
}

// A field is either a fill or a stroke by a single flag, so this is the exact opposite of IsFill.
AIErr IsStroke(AIParserPaintField field, bool* stroke) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("IsStroke", field, stroke, &live)) return err;
  *stroke = !live->field.fill;
  return kNoErr;
}

// The paint data is an optional output of GetFill and GetStroke; null means that the caller does
// not want it.
void GiveData(const PaintField& field, AIArtStylePaintData* data) {
  if (data != nullptr) data->values = field.paintData;
}

AIErr GetFill(AIParserPaintField field, AIFillStyle* fill, AIArtStylePaintData* data) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("GetFill", field, fill, &live)) return err;
  // Asking a stroke for its fill is a parameter error and leaves the outputs alone; IsFill tells
  // the kind beforehand.
  if (!live->field.fill) return kBadParameterErr;
  *fill = AIFillStyle{ToAIColor(live->field.color), live->field.overprint};
  GiveData(live->field, data);
  return kNoErr;
}

AIErr GetStroke(AIParserPaintField field, AIStrokeStyle* stroke, AIArtStylePaintData* data) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("GetStroke", field, stroke, &live)) return err;
  const PaintField& paint = live->field;
  // The counterpart of the check in GetFill: the stroke values are answered for stroke fields
  // only.
  if (paint.fill) return kBadParameterErr;
  *stroke = ToAIStrokeStyle(paint.color, paint.overprint, paint.stroke);
  GiveData(paint, data);
  return kNoErr;
}

AIErr SetFill(AIParserPaintField field, const AIFillStyle* fill, const AIArtStylePaintData* data) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("SetFill", field, fill, &live)) return err;
  if (!live->field.fill) return kBadParameterErr;
  // A whole field is built just to have the colour checked and converted. Only colour, overprint
  // and paint data are taken over, so the effects, the blend and the visibility of the live field
  // stay as they are.
  std::optional<PaintField> made = FieldFrom(true, fill->color, data);
  if (!made) return kBadParameterErr;
  live->field.color = made->color;
  live->field.overprint = fill->overprint;
  // Without data the field keeps the paint data it had, rather than being reset.
  if (data != nullptr) live->field.paintData = data->values;
  return kNoErr;
}

AIErr SetStroke(AIParserPaintField field, const AIStrokeStyle* stroke, const AIArtStylePaintData* data) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("SetStroke", field, stroke, &live)) return err;
  if (live->field.fill) return kBadParameterErr;
  std::optional<PaintField> made = FieldFrom(false, stroke->color, data);
  if (!made) return kBadParameterErr;
  // Works on a copy, because the stroke style can still be refused after the colour has been set.
  // The live field is replaced in one step at the end, so a failing call changes nothing.
  PaintField edited = live->field;
  edited.color = made->color;
  if (!ApplyStroke(edited, *stroke)) return kBadParameterErr;
  if (data != nullptr) edited.paintData = data->values;
  live->field = std::move(edited);
  return kNoErr;
}

// Answers the dictionary that the field itself holds, not a copy; it may be null when the stroke
// has no parameters. The effect is optional and is looked up again from the name the field stores.
AIErr GetStrokeParams(AIParserPaintField field, AIDictionaryRef* params, AILiveEffectHandle* effect) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("GetStrokeParams", field, params, &live)) return err;
  if (live->field.fill) return kBadParameterErr;
  *params = live->field.strokeParams.get();
  if (effect != nullptr) *effect = FindLiveEffect(live->field.strokeEffect);
  return kNoErr;
}

// The parameters are copied: the caller keeps and releases its own dictionary.
AIErr SetStrokeParams(AIParserPaintField field, AIDictionaryRef params, AILiveEffectHandle effect) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "SetStrokeParams")) return err;
  PaintFieldObject* live = LiveField(field);
  if (live == nullptr) return kInvalidHandleErr;
  DictionaryObject* dictionary = Live(params);
  // A null dictionary is allowed and clears the parameters, but a handle that is given and not
  // live is an error. The two cases both leave dictionary null, so the handle itself has to be
  // tested.
  if (params != nullptr && dictionary == nullptr) return kInvalidHandleErr;
  if (live->field.fill) return kBadParameterErr;
  live->field.strokeParams = dictionary != nullptr ? CopyDictionary(*dictionary, nullptr) : Ref<DictionaryObject>();
  // The effect is stored by name and not by handle, which is why GetStrokeParams has to find it
  // again.
  live->field.strokeEffect = LiveEffectName(effect);
  return kNoErr;
}

template <typename Value>
AIErr GetFlag(const char* function, AIParserPaintField field, Value PaintField::*flag, Value* out) {
  // The member pointer picks the setting, so one body serves the fill rule and the visibility.
  // FieldOf has checked the field and the output by the time the value is read.
  PaintFieldObject* live;
  if (AIErr err = FieldOf(function, field, out, &live)) return err;
  *out = live->field.*flag;
  return kNoErr;
}

template <typename Value>
AIErr SetFlag(const char* function, AIParserPaintField field, Value PaintField::*flag, Value value) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, function)) return err;
  // A setter has no output to test, so it looks the field up itself instead of going through
  // FieldOf.
  PaintFieldObject* live = LiveField(field);
  if (live == nullptr) return kInvalidHandleErr;
  live->field.*flag = value;
  return kNoErr;
}

// Works for fills and strokes alike, since the kind of the field is not tested; the same holds for
// the visibility below.
AIErr GetEvenOdd(AIParserPaintField field, bool* evenOdd) {
  return GetFlag("GetEvenOdd", field, &PaintField::evenOdd, evenOdd);
}
AIErr SetEvenOdd(AIParserPaintField field, bool evenOdd) {
  return SetFlag("SetEvenOdd", field, &PaintField::evenOdd, evenOdd);
}
// A hidden field stays in the parser and is carried into the new style with its flag; only
// RemovePaintField takes it out.
AIErr GetPaintFieldVisible(AIParserPaintField field, bool* visible) {
  return GetFlag("GetPaintFieldVisible", field, &PaintField::visible, visible);
}
AIErr SetPaintFieldVisible(AIParserPaintField field, bool visible) {
  return SetFlag("SetPaintFieldVisible", field, &PaintField::visible, visible);
}

// ---- blends

// Fills the caller's dictionary with the blend's values.
AIErr CopyBlendOut(const Blend& blend, AIDictionaryRef values) {
  // The caller passes a live dictionary of its own to be filled, so a missing one is an invalid
  // handle and not a missing output.
  DictionaryObject* target = Live(values);
  if (target == nullptr) return kInvalidHandleErr;
  SetEntries(*target, BlendEntries(blend));
  return kNoErr;
}

// Replaces the blend's values with a copy, so later changes to the caller's dictionary do not
// reach the parser. The opacity switch of the blend is a separate member and keeps its state.
AIErr CopyBlendIn(Blend& blend, AIDictionaryRef values) {
  const DictionaryObject* source = Live(values);
  if (source == nullptr) return kInvalidHandleErr;
  blend.values = CopyDictionary(*source, nullptr);
  return kNoErr;
}

// The blend of a single paint field; GetBlendDictionary does the same for the blend of the whole
// style.
AIErr GetPaintBlendDictionary(AIParserPaintField field, AIDictionaryRef values) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetPaintBlendDictionary")) return err;
  PaintFieldObject* live = LiveField(field);
  return live == nullptr ? kInvalidHandleErr : CopyBlendOut(live->field.blend, values);
}

AIErr SetPaintBlendDictionary(AIParserPaintField field, AIDictionaryRef values) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "SetPaintBlendDictionary")) return err;
  PaintFieldObject* live = LiveField(field);
  return live == nullptr ? kInvalidHandleErr : CopyBlendIn(live->field.blend, values);
}

// Reads the switch kept beside the blend values, not an entry of the dictionary.
AIErr GetPaintOpacitySwitch(AIParserPaintField field, bool* on) {
  PaintFieldObject* live;
  if (AIErr err = FieldOf("GetPaintOpacitySwitch", field, on, &live)) return err;
  *on = live->field.blend.on;
  return kNoErr;
}

AIErr SetPaintOpacitySwitch(AIParserPaintField field, bool on) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "SetPaintOpacitySwitch")) return err;
  PaintFieldObject* live = LiveField(field);
  if (live == nullptr) return kInvalidHandleErr;
  // Only the switch changes. The blend values stay stored, so switching back on finds them as they
  // were.
  live->field.blend.on = on;
  return kNoErr;
}

// Gives access to the blend of the style as a whole. The handle points into the parser and is
// refused once the parser is disposed of, but it outlasts another ParseStyle, after which it names
// the new style's blend.
AIErr GetStyleBlendField(AIStyleParser parser, AIParserBlendField* blend) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetStyleBlendField")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (blend == nullptr) return kBadParameterErr;
  *blend = &parserObject->blend;
  return kNoErr;
}

AIErr GetBlendDictionary(AIParserBlendField blend, AIDictionaryRef values) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetBlendDictionary")) return err;
  // The handle is resolved again on each call, so a blend whose parser is gone is refused and not
  // followed.
  BlendFieldObject* live = LiveBlendField(blend);
  return live == nullptr ? kInvalidHandleErr : CopyBlendOut(live->blend, values);
}

AIErr SetBlendDictionary(AIParserBlendField blend, AIDictionaryRef values) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "SetBlendDictionary")) return err;
  BlendFieldObject* live = LiveBlendField(blend);
  return live == nullptr ? kInvalidHandleErr : CopyBlendIn(live->blend, values);
}

AIErr GetBlendOpacitySwitch(AIParserBlendField blend, bool* on) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetBlendOpacitySwitch")) return err;
  BlendFieldObject* live = LiveBlendField(blend);
  if (live == nullptr) return kInvalidHandleErr;
  if (on == nullptr) return kBadParameterErr;
  *on = live->blend.on;
  return kNoErr;
}

// The same switch as SetPaintOpacitySwitch, but for the whole style instead of one field.
AIErr SetBlendOpacitySwitch(AIParserBlendField blend, bool on) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "SetBlendOpacitySwitch")) return err;
  BlendFieldObject* live = LiveBlendField(blend);
  if (live == nullptr) return kInvalidHandleErr;
  live->blend.on = on;
  return kNoErr;
}

// ---- focus

// The focus falls on the style's field at the place the parser's field has; the other fields of
// the same kind lose it.
AIErr EditPaintFieldFocus(AIStyleParser parser, AIArtStyleHandle style, AIParserPaintField field,
                          AIArtStyleHandle* focused) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "EditPaintFieldFocus")) return err;
  auto* const parserObject = LiveParser(parser);
  const ArtStyleObject* styleObject = LiveArtStyle(style);
  if (parserObject == nullptr || styleObject == nullptr) return kInvalidHandleErr;
  auto& fields = parserObject->fields;
  // The field is searched for in the given parser only, as its place in that list is what links it
  // to the style.
  auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& live) { return live.get() == field; });
  if (found == fields.end()) return kInvalidHandleErr;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (focused == nullptr) return kBadParameterErr;
  Appearance appearance = AppearanceOf(styleObject->paint);
  // The place is all that is carried over. With a stroke at 0 and fills at 1 and 2, focusing the
  // field at 2 clears the focus of 1, sets that of 2 and leaves the stroke's focus alone.
  const auto place = static_cast<size_t>(found - fields.begin());
  // Parser and style may have drifted apart through inserts and removals. The style must have a
  // field at that place and of the same kind; nothing else about the two fields is compared.
  if (place >= appearance.paintFields.size() || appearance.paintFields[place].fill != (*found)->field.fill)
    return kBadParameterErr;
  for (PaintField& each : appearance.paintFields)
    if (each.fill == (*found)->field.fill) each.focused = false;
  // Set after the loop, which has just cleared the focus of this field along with the others of
  // its kind.
  appearance.paintFields[place].focused = true;
  *focused = &SharedStyle(*document, StyleOf(std::move(appearance)));
  return kNoErr;
}

// ---- live effects

// New effects that no parser holds yet, by handle: a request may make one for each of many
// objects.
std::unordered_map<AIParserLiveEffect, std::unique_ptr<ParserEffectObject>>& LooseEffects() {
  // Keyed by the object's own address, so a handle is found by one hash lookup instead of a walk
  // through the list.
  static std::unordered_map<AIParserLiveEffect, std::unique_ptr<ParserEffectObject>> effects;
  return effects;
}

bool HoldsEffect(const ParserEffects& list, AIParserLiveEffect effect) {
  return std::any_of(list.begin(), list.end(), [&](const auto& live) { return live.get() == effect; });
}

// Looks one level deeper than HoldsEffect, through the effect lists of a row of fields. It serves
// both the fields of a parser and the loose ones.
bool HoldsEffectOfField(const std::vector<std::unique_ptr<PaintFieldObject>>& fields, AIParserLiveEffect effect) {
  return std::any_of(fields.begin(), fields.end(),
                     [&](const auto& field) { return HoldsEffect(field->effects, effect); });
}

// An effect can be in five places: before or after the fields of a parser, in one of its fields,
// loose, or in a field that is itself still loose. All are searched by address before the handle
// is cast to its object, so a new place to keep effects must be added here or its handles are
// refused.
ParserEffectObject* LiveEffectObject(AIParserLiveEffect effect) {
  if (effect == nullptr) return nullptr;
  for (const auto& parser : Parsers())
    if (HoldsEffect(parser->preEffects, effect) || HoldsEffect(parser->postEffects, effect) ||
        HoldsEffectOfField(parser->fields, effect))
      return ObjectOf(effect);
  if (LooseEffects().count(effect) != 0 || HoldsEffectOfField(LooseFields(), effect)) return ObjectOf(effect);
  return nullptr;
}

// The effect list of a parser (pre or post) or of a paint field, or the error to answer.
AIErr ParserList(const char* function, AIStyleParser parser, ParserEffects StyleParserObject::*which,
                 ParserEffects** list) {
  // The member pointer chooses between the effects before and after the fields, so both sets of
  // entry points share the routines below. The list that comes back belongs to the parser and is
  // used only within the call.
  if (AIErr err = Fault(kArtStyleParserSuiteName, function)) return err;
  StyleParserObject* parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  *list = &(parserObject->*which);
  return kNoErr;
}

// The same service for the effects of one paint field, which may be in a parser or still loose.
AIErr FieldList(const char* function, AIParserPaintField field, ParserEffects** list) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, function)) return err;
  PaintFieldObject* live = LiveField(field);
  if (live == nullptr) return kInvalidHandleErr;
  *list = &live->effects;
  return kNoErr;
}

// The routines from here to RemoveIn work on a list already resolved by ParserList or FieldList,
// which have also asked Fault.
AIErr CountIn(const ParserEffects* list, int32_t* count) {
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(list->size());
  return kNoErr;
}

AIErr NthIn(const ParserEffects* list, int32_t index, AIParserLiveEffect* effect) {
  // The effect is answered as a handle to the object in the list, so SetEffectVisible on it edits
  // the parser.
  if (effect == nullptr || index < 0 || index >= std::ssize(*list)) return kBadParameterErr;
  *effect = (*list)[static_cast<size_t>(index)].get();
  return kNoErr;
}

// Inserting copies the effect, so the same effect may go to several places.
AIErr InsertIn(ParserEffects* list, int32_t index, AIParserLiveEffect effect) {
  const ParserEffectObject* live = LiveEffectObject(effect);
  if (live == nullptr) return kInvalidHandleErr;
  // The same rule as for paint fields: -1 or the size appends, 0 puts the effect first, and
  // anything outside is refused.
  if (index < -1 || index > std::ssize(*list)) return kBadParameterErr;
  const auto at = index == -1 ? list->end() : list->begin() + index;
  // The caller's handle goes on naming the original and not the copy; a loose effect stays loose,
  // unlike a loose field, which moves. To edit the inserted effect, fetch its handle from the list
  // by index. The copy includes the parameters, so the two can be changed independently.
  list->insert(at, std::make_unique<ParserEffectObject>(ParserEffectObject{{}, CopyOf(live->effect)}));
  return kNoErr;
}

AIErr RemoveIn(ParserEffects* list, int32_t index) {
  // Removing needs an existing place, so unlike in InsertIn neither -1 nor the size is accepted.
  if (index < 0 || index >= std::ssize(*list)) return kBadParameterErr;
  list->erase(list->begin() + index);
  return kNoErr;
}

// The pattern of the entry points that follow: resolve the list, which also reports a dead parser,
// then hand over to the shared routine.
AIErr CountPreEffects(AIStyleParser parser, int32_t* count) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("CountPreEffects", parser, &StyleParserObject::preEffects, &list)) return err;
  return CountIn(list, count);
}
AIErr CountPostEffects(AIStyleParser parser, int32_t* count) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("CountPostEffects", parser, &StyleParserObject::postEffects, &list)) return err;
  return CountIn(list, count);
}
AIErr GetNthPreEffect(AIStyleParser parser, int32_t index, AIParserLiveEffect* effect) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("GetNthPreEffect", parser, &StyleParserObject::preEffects, &list)) return err;
  return NthIn(list, index, effect);
}
AIErr GetNthPostEffect(AIStyleParser parser, int32_t index, AIParserLiveEffect* effect) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("GetNthPostEffect", parser, &StyleParserObject::postEffects, &list)) return err;
  return NthIn(list, index, effect);
}
// The effect may come from anywhere LiveEffectObject looks, including this same list, since a copy
// is inserted.
AIErr InsertNthPreEffect(AIStyleParser parser, int32_t index, AIParserLiveEffect effect) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("InsertNthPreEffect", parser, &StyleParserObject::preEffects, &list)) return err;
  return InsertIn(list, index, effect);
}
AIErr InsertNthPostEffect(AIStyleParser parser, int32_t index, AIParserLiveEffect effect) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("InsertNthPostEffect", parser, &StyleParserObject::postEffects, &list)) return err;
  return InsertIn(list, index, effect);
}
// Takes an index and not a handle. Later effects move down by one, so removing several by index is
// best done from the end.
AIErr RemovePreEffect(AIStyleParser parser, int32_t index) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("RemovePreEffect", parser, &StyleParserObject::preEffects, &list)) return err;
  return RemoveIn(list, index);
}
AIErr RemovePostEffect(AIStyleParser parser, int32_t index) {
  ParserEffects* list = nullptr;
  if (AIErr err = ParserList("RemovePostEffect", parser, &StyleParserObject::postEffects, &list)) return err;
  return RemoveIn(list, index);
}
// The same four operations for the effects of a single field, with FieldList in place of
// ParserList.
AIErr CountEffectsOfPaintField(AIParserPaintField field, int32_t* count) {
  ParserEffects* list = nullptr;
  if (AIErr err = FieldList("CountEffectsOfPaintField", field, &list)) return err;
  return CountIn(list, count);
}
AIErr GetNthEffectOfPaintField(AIParserPaintField field, int32_t index, AIParserLiveEffect* effect) {
  ParserEffects* list = nullptr;
  if (AIErr err = FieldList("GetNthEffectOfPaintField", field, &list)) return err;
  return NthIn(list, index, effect);
}
AIErr InsertNthEffectOfPaintField(AIParserPaintField field, int32_t index, AIParserLiveEffect effect) {
  ParserEffects* list = nullptr;
  if (AIErr err = FieldList("InsertNthEffectOfPaintField", field, &list)) return err;
  return InsertIn(list, index, effect);
}
// Destroys the effect object, so its handle is refused from then on; the field and its other
// effects are untouched.
AIErr RemoveEffectOfPaintField(AIParserPaintField field, int32_t index) {
  ParserEffects* list = nullptr;
  if (AIErr err = FieldList("RemoveEffectOfPaintField", field, &list)) return err;
  return RemoveIn(list, index);
}

// Resolves an effect for the functions below. Output pointers are left to them, so a dead effect
// is reported before a missing output.
AIErr EffectOf(const char* function, AIParserLiveEffect effect, ParserEffectObject** live) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, function)) return err;
  *live = LiveEffectObject(effect);
  return *live == nullptr ? kInvalidHandleErr : kNoErr;
}

// The name points into the effect object and is good only while that object lives. The name is a
// required output, the two version numbers are optional.
AIErr GetLiveEffectNameAndVersion(AIParserLiveEffect effect, const char** name, int32_t* major, int32_t* minor) {
  ParserEffectObject* live = nullptr;
  if (AIErr err = EffectOf("GetLiveEffectNameAndVersion", effect, &live)) return err;
  if (name == nullptr) return kBadParameterErr;
  *name = live->effect.name.c_str();
  // The version is fixed: each effect is reported as 1.0, as none is stored with it.
  if (major != nullptr) *major = 1;
  if (minor != nullptr) *minor = 0;
  return kNoErr;
}

AIErr IsEffectVisible(AIParserLiveEffect effect, bool* visible) {
  ParserEffectObject* live = nullptr;
  if (AIErr err = EffectOf("IsEffectVisible", effect, &live)) return err;
  if (visible == nullptr) return kBadParameterErr;
  *visible = live->effect.visible;
  return kNoErr;
}

// A hidden effect stays in its list and keeps its index; the flag goes into the new style with the
// rest of the effect.
AIErr SetEffectVisible(AIParserLiveEffect effect, bool visible) {
  ParserEffectObject* live = nullptr;
  if (AIErr err = EffectOf("SetEffectVisible", effect, &live)) return err;
  live->effect.visible = visible;
  return kNoErr;
}

// An effect without parameters gets an empty dictionary of its own on the first ask.
AIErr GetLiveEffectParams(AIParserLiveEffect effect, AIDictionaryRef* params) {
  ParserEffectObject* live = nullptr;
  if (AIErr err = EffectOf("GetLiveEffectParams", effect, &live)) return err;
  if (params == nullptr) return kBadParameterErr;
  // The dictionary is stored in the effect before it is answered, so that what the caller writes
  // into it is kept. An existing one is handed out as it is, and changes to it reach the effect
  // directly.
  if (!live->effect.params) live->effect.params = MakeRef<DictionaryObject>();
  *params = live->effect.params.get();
  return kNoErr;
}

// Makes an effect that is in no list yet. It starts visible, and its parameters are a copy of the
// caller's dictionary, or none when null was passed.
AIErr NewParserLiveEffect(AILiveEffectHandle liveEffect, AIDictionaryRef params, AIParserLiveEffect* effect) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "NewParserLiveEffect")) return err;
  const DictionaryObject* dictionary = Live(params);
  // Null means no parameters, but a dictionary that is given has to be live.
  if (params != nullptr && dictionary == nullptr) return kInvalidHandleErr;
  const std::string name = LiveEffectName(liveEffect);
  // An empty name means that the handle stands for no effect that could be named, so nothing is
  // made.
  if (name.empty() || effect == nullptr) return kBadParameterErr;
  LiveEffect made{name, true, dictionary != nullptr ? CopyDictionary(*dictionary, nullptr) : Ref<DictionaryObject>()};
  auto loose = std::make_unique<ParserEffectObject>(ParserEffectObject{{}, std::move(made)});
  *effect = loose.get();
  // The key was read into the caller's variable before the object is moved, so it does not depend
  // on the pointer that is being given away. The object's address stays the same.
  LooseEffects().emplace(*effect, std::move(loose));
  return kNoErr;
}

// Answers the place of the contents among the paint fields, as set by ParseStyle or
// SetContentsPosition.
AIErr GetContentsPosition(AIStyleParser parser, int32_t* position) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetContentsPosition")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (position == nullptr) return kBadParameterErr;
  *position = parserObject->contentsPosition;
  return kNoErr;
}

AIErr SetContentsPosition(AIStyleParser parser, int32_t position) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "SetContentsPosition")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  // With 2 fields the contents can stand at 0, 1 or 2, which is one place more than there are
  // fields; that is why the size itself is accepted here but not in GetNthPaintField.
  if (position < 0 || position > std::ssize(parserObject->fields)) return kBadParameterErr;
  parserObject->contentsPosition = position;
  return kNoErr;
}

// The table plug-ins call through. The entries are matched by position with the SDK's struct, and
// many neighbours share a signature, such as CountPreEffects and CountPostEffects, so a swapped
// pair would compile without a warning. Note that each getter of a fill, stroke or flag comes
// directly before its setter.
const AIArtStyleParserSuite kArtStyleParserSuite = {
    NewParser,
    DisposeParser,
    ParseStyle,
    MergeStyleIntoParser,
    IsStyleParseable,
    RemoveAllEffects,
    CreateNewStyle,
    CountPaintFields,
    GetNthPaintField,
    NewPaintFieldFill,
    NewPaintFieldStroke,
    InsertNthPaintField,
    RemovePaintField,
    IsFill,
    IsStroke,
    GetFill,
    SetFill,
    GetStroke,
    SetStroke,
    GetStrokeParams,
    SetStrokeParams,
    GetEvenOdd,
    SetEvenOdd,
    GetPaintFieldVisible,
    SetPaintFieldVisible,
    GetPaintBlendDictionary,
    SetPaintBlendDictionary,
    GetPaintOpacitySwitch,
    SetPaintOpacitySwitch,
    GetStyleBlendField,
    GetBlendDictionary,
    SetBlendDictionary,
    GetBlendOpacitySwitch,
    SetBlendOpacitySwitch,
    EditPaintFieldFocus,
    CountPreEffects,
    CountPostEffects,
    GetNthPreEffect,
    GetNthPostEffect,
    InsertNthPreEffect,
    InsertNthPostEffect,
    RemovePreEffect,
    RemovePostEffect,
    CountEffectsOfPaintField,
    GetNthEffectOfPaintField,
    InsertNthEffectOfPaintField,
    RemoveEffectOfPaintField,
    GetLiveEffectNameAndVersion,
    IsEffectVisible,
    SetEffectVisible,
    GetLiveEffectParams,
    NewParserLiveEffect,
    GetContentsPosition,
    SetContentsPosition,
};

}  // namespace

// Makes the suite available under its identifier; the parsers, loose fields and loose effects come
// into being only when first used.
void RegisterArtStyleParserSuites(SuiteRegistry& registry) {
  registry.Register(kAIArtStyleParserSuite, &kArtStyleParserSuite);
}

}  // namespace host
