// Applying a graphic style record to art: normalised against the art's appearance, then added to
// its style parser item by item and mode by mode.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AIPaintStyle.h"
#include "AIPathStyle.h"
#include "EffectListEditing.h"
#include "GStyle.h"
#include "StyleParserHelpers.h"
#include "StyleTextFeatures.h"
#include "art/TextRanges.h"
#include "base/JsonReaders.h"

namespace {

// Kept apart from -1, which in an insertion means the last place.
constexpr int32_t kNoPlace = -3;

// One paint field of the parser while a style is added: where it stood before (its place and
// its number among the fills or the strokes, -3 for none), the style's paint field that put it in
// or edited it (-3 for none) and whether the style addressed it.
struct FieldPlace {
  // This and the two numbers below describe the parser before the run and are never renumbered.
  // The current place is the element's position in the vector, so insertions and removals there
  // have to mirror those in the parser.
  int32_t start = kNoPlace;
  // Leads from a place back to the record's paint field when AddToParser lists what was applied.
  int32_t styleIndex = kNoPlace;
  int32_t fillNumber = kNoPlace;
  int32_t strokeNumber = kNoPlace;
  bool addressed = false;
};

using FieldPlaces = std::vector<FieldPlace>;

// A paint field that is no stroke counts as a fill, as the paint field record reads it.
bool IsFillField(AIParserPaintField field) {
  // Both flags start false, so a field for which neither gets set counts as a fill.
  bool fill = false;
  bool stroke = false;
  sAIArtStyleParser->IsFill(field, &fill);
  sAIArtStyleParser->IsStroke(field, &stroke);
  return fill || !stroke;
}

FieldPlaces ReadFieldPlaces(AIStyleParser parser) {
  FieldPlaces places;
  int32_t count = 0;
  if (sAIArtStyleParser->CountPaintFields(parser, &count) != kNoErr) return places;
  // Fills and strokes are numbered separately: fill, stroke, fill get the fill numbers 0, -3, 1
  // and the stroke numbers -3, 0, -3. ReadParserFields in GStyle.cpp numbers them the same way, so
  // indexes read from an appearance can be used to address it.
  int32_t fills = 0;
  int32_t strokes = 0;
  for (int32_t i = 0; i < count; ++i) {
    AIParserPaintField field = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parser, i, &field) != kNoErr) continue;
    FieldPlace& place = places.emplace_back();
    place.start = i;
    if (IsFillField(field)) place.fillNumber = fills++;
    else place.strokeNumber = strokes++;
  }
  return places;
}

int32_t CountOf(const FieldPlaces& places, int32_t FieldPlace::*number) {
  int32_t count = 0;
  for (const FieldPlace& place : places)
    if (place.*number != kNoPlace) ++count;
  return count;
}

// The current place of the field whose initial value of `member` is `value`; -1 when none has
// it.
int32_t FindPlace(const FieldPlaces& places, int32_t FieldPlace::*member, int32_t value) {
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].*member == value) return static_cast<int32_t>(i);
  return -1;
}

// The current place a paint field record addresses: its fill number, else its stroke number,
// else its place before; -1 for an index of -1 that names nothing, -3 for no place.
int32_t AddressedPlace(const PField& field, const FieldPlaces& places) {
  // A fill number hides a stroke number. When the number finds nothing the search goes on with
  // pfIndex: with two fills, fillIndex 5 and pfIndex 1 address the field that stood at 1. A number
  // of -1 ends the search before pfIndex is looked at.
  if (field.fillIndexSet || field.strokeIndexSet) {
    const bool byFill = field.fillIndexSet;
    const int32_t number = byFill ? field.fillIndex : field.strokeIndex;
    const int32_t hit = FindPlace(places, byFill ? &FieldPlace::fillNumber : &FieldPlace::strokeNumber, number);
    if (hit >= 0) return hit;
    if (number == -1) return -1;
  }
  if (!field.pfIndexSet) return kNoPlace;
  const int32_t hit = FindPlace(places, &FieldPlace::start, field.pfIndex);
  if (hit >= 0) return hit;
  return field.pfIndex == -1 ? -1 : kNoPlace;
}

// Puts a new paint field of the record, with its effects in their order, at `place` (-1: last).
FieldPlace InsertedPlace(size_t styleIndex) {
  // The start and both numbers stay -3, so later records can't address a field that this run put
  // in by an index from before.
  FieldPlace place;
  place.styleIndex = static_cast<int32_t>(styleIndex);
  place.addressed = true;
  return place;
}

// Applies one record by its mode. The places change only after the parser call has succeeded, so a
// refused call leaves both as they were and the following records still resolve correctly. A mode
// that isn't known does nothing.
void ApplyField(const PField& field, size_t styleIndex, AIStyleParser parser, FieldPlaces& places) {
  const int32_t place = AddressedPlace(field, places);
  const std::string mode = field.modeSet ? field.mode : "add";
  if (mode == "add") {
    // Without a target the field goes last; otherwise it goes in front of the addressed one, which
    // moves up by one together with its element in `places`.
    const int32_t insertAt = place == kNoPlace ? -1 : place;
    if (!field.Add(insertAt, parser)) return;
    places.insert(insertAt == -1 ? places.end() : places.begin() + insertAt, InsertedPlace(styleIndex));
    return;
  }
  if (place < 0) return;
  if (mode == "edit" || mode == "editRE") {
    // Completed against the field at its current place, which earlier records may have moved; the
    // mode is then taken from the completed record too.
    const PField normalized = field.Normalize(place, parser);
    if (!normalized.Edit(place, parser, normalized.mode == "editRE")) return;
    // Unlike a replaced field, an edited one keeps its start and numbers, so a later record can
    // address it again; the last one to edit it then owns styleIndex.
    places[place].addressed = true;
    places[place].styleIndex = static_cast<int32_t>(styleIndex);
  } else if (mode == "replace") {
    // Adding comes first, so a refused add keeps the old field. Replacing place 0 of A B gives X A
    // B, then X B. If A can't be removed, its element stays, unaddressed, and `places` still
    // matches the parser.
    if (!field.Add(place, parser)) return;
    places.insert(places.begin() + place, InsertedPlace(styleIndex));
    if (PField::Remove(place + 1, parser)) places.erase(places.begin() + place + 1);
  } else if (mode == "remove") {
    if (PField::Remove(place, parser)) places.erase(places.begin() + place);
  }
}

// The place before the request (from 0) that an edit object names, or none.
std::optional<int32_t> EditKey(const nlohmann::json& object, const FieldPlaces& places) {
  if (!IsEditObject(object)) return std::nullopt;
  if (object.contains("pfIndex")) return FromJsonPosition(object.at("pfIndex"));
  const bool byFill = object.contains("fillIndex");
  if (!byFill && !object.contains("strokeIndex")) return std::nullopt;
  const int32_t number = FromJsonPosition(object.at(byFill ? "fillIndex" : "strokeIndex"));
  const int32_t place = FindPlace(places, byFill ? &FieldPlace::fillNumber : &FieldPlace::strokeNumber, number);
  // A negative number has to be refused even when a place was found: -3 is also the mark for "not
  // of this kind", so fill number -3 would match the first stroke.
  if (place < 0 || number < 0) return std::nullopt;
  return place;
}

// Edit objects that name one paint field become one object, the later keys winning. Each kept
// object remembers the record it first came from.
std::vector<std::pair<nlohmann::json, size_t>> MergeEdits(const std::vector<nlohmann::json>& objects,
                                                          const FieldPlaces& places) {
  std::vector<std::pair<nlohmann::json, size_t>> merged;
  std::map<int32_t, size_t> byKey;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Objects without a key, such as adds and removals, pass through unmerged and keep their
    // order.
    const std::optional<int32_t> key = objects[i].is_object() ? EditKey(objects[i], places) : std::nullopt;
    if (key && byKey.count(*key) != 0) {
      // A merge patch overwrites key by key, and a null in the later object deletes the key. With
      // a fill and then a stroke, pfIndex 2 and strokeIndex 1 in JSON both come to place 1, so the
      // two edits become one object standing where the first stood.
      merged[byKey[*key]].first.merge_patch(objects[i]);
      continue;
    }
    // The size before the append is the index the object is about to get.
    if (key) byKey[*key] = merged.size();
    merged.emplace_back(objects[i], i);
  }
  return merged;
}

// Decides between adding and editing for "addEdit". Only the first index set counts, in the order
// place, fill, stroke; without any, nothing is addressed and the record becomes an add.
bool AddressesExisting(const PField& field, const FieldPlaces& places) {
  const auto fieldCount = static_cast<int32_t>(places.size());
  if (field.pfIndexSet) return field.pfIndex < fieldCount;
  if (field.fillIndexSet) return field.fillIndex < CountOf(places, &FieldPlace::fillNumber);
  return field.strokeIndexSet && field.strokeIndex < CountOf(places, &FieldPlace::strokeNumber);
}

void ResolveMode(PField& field, const FieldPlaces& places) {
  if (field.mode == "addEdit" || field.mode == "addEditRE") {
    // Worked out before the mode is overwritten. With two fields, "addEdit" at pfIndex 1 becomes
    // an edit; at pfIndex 2 it becomes an add, which ApplyField then puts last because no field
    // stood at 2.
    const bool exists = AddressesExisting(field, places);
    field.mode = !exists ? "add" : field.mode == "addEdit" ? "edit" : "editRE";
  }
  // An add with index -1, or with no index, gets 0 and so lands in front of the first field, or
  // the first of its kind. With no such field to stand before, ApplyField appends it.
  if (field.mode == "add") {
    if (field.pfIndexSet) {
      if (field.pfIndex == -1) field.pfIndex = 0;
    } else if (field.fillIndexSet) {
      if (field.fillIndex == -1) field.fillIndex = 0;
    } else if (field.strokeIndexSet) {
      if (field.strokeIndex == -1) field.strokeIndex = 0;
    } else {
      field.pfIndex = 0;
      field.pfIndexSet = true;
    }
  }
  // Only these modes make a whole new field, so only they need a kind and a colour; an edit leaves
  // what it doesn't name to the existing field.
  if (field.mode != "add" && field.mode != "replace") return;
  if (!field.isFillSet) field.isFill = field.isFillSet = true;
  if (field.colorSet || !field.partialColor.destColorSpace.empty()) return;
  field.partialColor.destColorSpace = GetCurDocumentColorSpace();
  bool found = false;
  field.color = field.partialColor.ToPFieldColor(found);
  // If no colour can be made the flag stays false, and the field goes on without one.
  field.colorSet = found;
}

void NormalizeStyleEffects(GStyle& style, int32_t preCount, int32_t postCount) {
  // Combined indexes count the pre-effects first: with two of them, index 1 means a pre-effect and
  // moves over here. The walk runs backwards because erase returns the position after the erased
  // one, from which the decrement at the top reaches the element before it.
  for (auto effect = style.postEffects.end(); effect != style.postEffects.begin();) {
    --effect;
    if (effect->fromCombinedEffects && effect->effectIndexSet && effect->effectIndex < preCount) {
      style.preEffects.push_back(*effect);
      effect = style.postEffects.erase(effect);
    }
  }
  style.preEffects = NormalizeEffectsVector(style.preEffects, preCount);
  for (Effect& effect : style.postEffects) {
    if (!effect.fromCombinedEffects || !effect.effectIndexSet) continue;
    // With two pre-effects, combined index 3 becomes post-effect 1. Clearing the mark below keeps
    // a second normalisation from subtracting the count again.
    effect.effectIndex -= preCount;
    effect.effectIndexSet = effect.effectIndex >= 0;
    effect.fromCombinedEffects = false;
  }
  style.postEffects = NormalizeEffectsVector(style.postEffects, postCount);
}

int32_t CountStyleEffects(AIStyleParser parser, bool beforePaintFields) {
  int32_t count = 0;
  if (StyleEffectSlots(parser, beforePaintFields).count(&count) != kNoErr) return 0;
  return count;
}

// Writes the stroke's alignment through the art's path style with the stroke focused.
void WriteStrokeAlignment(AIArtHandle art, const PField& field) {
  // Needs the field's final place in art that already has the new style, since the focus is set by
  // that place. The sign check keeps a negative place from becoming a huge unsigned one.
  if (field.pfIndex < 0 || !SetFocus(art, static_cast<uint32_t>(field.pfIndex))) return;
  AIPathStyle style;
  bool fillVisible = false;
  bool strokeVisible = false;
  if (sAIPathStyle->GetFocusedPathStyle(art, &style, &fillVisible, &strokeVisible) != kNoErr) return;
  // The record's visibility replaces the one just read, while the fill's is written back as it
  // was.
  strokeVisible = field.visible;
  const std::string& alignment = field.pFieldStroke.strokeAlign;
  // For these two the path style is written twice, stroke off and then on, before the alignment is
  // set; otherwise it is written once.
  if (alignment == "Inside" || alignment == "Outside") {
    style.strokeOn = false;
    if (sAIPathStyle->SetFocusedPathStyle(art, &style, fillVisible, strokeVisible) != kNoErr) return;
  }
  style.strokeOn = true;
  if (sAIPathStyle->SetFocusedPathStyle(art, &style, fillVisible, strokeVisible) != kNoErr) return;
  const std::map<std::string, int32_t> kAlignments = {{"Center", 0}, {"Inside", 1}, {"Outside", 2}};
  const auto known = kAlignments.find(alignment);
  // An alignment not in the map leaves the art's alignment alone, though the path style has been
  // written by then.
  if (known != kAlignments.end()) sAIPaintStyle->SetStrokeAlignment(art, known->second);
}

// Whether the applied paint field may be a stroke, whose alignment is then written.
bool MayBeStroke(const PField& field) { return field.pfIndexSet && !(field.isFillSet && field.isFill); }

int32_t CountFields(AIStyleParser parser) {
  int32_t count = 0;
  if (sAIArtStyleParser->CountPaintFields(parser, &count) != kNoErr) return 0;
  return count;
}

}  // namespace

void GStyle::Normalize(AIStyleParser parser) {
  // Read once, before anything changes, so that merging and mode resolution judge all records
  // against the same appearance.
  const FieldPlaces places = ReadFieldPlaces(parser);
  // Without edit objects nothing merges, and the records are those read from the objects.
  if (std::any_of(paintFieldsJson.begin(), paintFieldsJson.end(), IsEditObject)) {
    std::vector<PField> rebuilt;
    std::vector<nlohmann::json> objects;
    for (auto& [object, source] : MergeEdits(paintFieldsJson, places)) {
      bool found = false;
      PField& field = rebuilt.emplace_back(object, found);
      // The rebuilt field knows only what its JSON says, so the source colours are copied from the
      // record already read. For merged edits they come from the first of them.
      if (source < paintFields.size()) {
        field.fillSourceColor = paintFields[source].fillSourceColor;
        field.strokeSourceColor = paintFields[source].strokeSourceColor;
      }
      objects.push_back(std::move(object));
    }
    paintFields = std::move(rebuilt);
    paintFieldsJson = std::move(objects);
  }
  // Runs after merging, because a merged object can carry another mode than its first part had.
  for (PField& field : paintFields) ResolveMode(field, places);
  NormalizeStyleEffects(*this, CountStyleEffects(parser, true), CountStyleEffects(parser, false));
}

void GStyle::AddToParser(AIStyleParser parser, bool replacePaintFields, bool replaceEffects,
                         std::vector<PField>& applied) const {
  if (blendSet) BlendField(blend).AddToParser(parser, replacePaintFields);
  // The effect steps below don't touch paint fields, so these places still hold when the first
  // record is applied.
  FieldPlaces places = ReadFieldPlaces(parser);
  ApplyEffectList(preEffects, StyleEffectSlots(parser, true), replaceEffects);
  ApplyEffectList(postEffects, StyleEffectSlots(parser, false), replaceEffects);
  for (size_t i = 0; i < paintFields.size(); ++i) ApplyField(paintFields[i], i, parser, places);
  if (replacePaintFields) {
    // From the back, so that a removal doesn't shift places still to be visited. A field that
    // can't be removed keeps its element, which keeps the later places right.
    for (auto place = places.size(); place-- > 0;)
      if (!places[place].addressed && PField::Remove(static_cast<int32_t>(place), parser))
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(place));
  }
  if (contentsPosition) sAIArtStyleParser->SetContentsPosition(parser, *contentsPosition);
  applied.clear();
  // Lists the fields in their final order, not the record's. With an untouched field, one added by
  // record 1 and one edited by record 0, the result is record 1 at place 1, then record 0 at place
  // 2.
  for (size_t place = 0; place < places.size(); ++place) {
    const int32_t index = places[place].styleIndex;
    if (index < 0 || static_cast<size_t>(index) >= paintFields.size()) continue;
    PField& field = applied.emplace_back(paintFields[index]);
    field.pfIndex = static_cast<int32_t>(place);
    field.pfIndexSet = true;
    // Leaves pfIndex as the only address; the fill and stroke numbers spoke of the appearance
    // before.
    field.fillIndexSet = field.strokeIndexSet = false;
  }
}

void GStyle::AddToParser(AIStyleParser parser, bool replacePaintFields, bool replaceEffects) const {
  std::vector<PField> applied;
  AddToParser(parser, replacePaintFields, replaceEffects, applied);
}

void GStyle::AddStrokeProperties(AIArtHandle art, const std::vector<PField>& applied) {
  // Spares reading the art when all applied fields are known to be fills.
  if (std::none_of(applied.begin(), applied.end(), MayBeStroke)) return;
  const std::map<int32_t, bool> fills = GetFillStrokeMap(art);
  for (const PField& field : applied) {
    if (!field.pfIndexSet) continue;
    const auto kind = fills.find(field.pfIndex);
    // The art's own account of the field decides over the record's; a place missing from the map
    // is still tried as a stroke.
    if (kind == fills.end() || !kind->second) WriteStrokeAlignment(art, field);
  }
}

bool GStyle::AddToArt(AIArtHandle art, bool replacePaintFields, bool replaceEffects) const {
  ArtStyleParsing parsing;
  return AddToArt(art, replacePaintFields, replaceEffects, parsing);
}

bool GStyle::AddToArt(AIArtHandle art, bool replacePaintFields, bool replaceEffects, ArtStyleParsing& parsing) const {
  // Normalising rewrites modes and indexes to fit this one piece of art, so it works on a copy and
  // the record can be applied to other art afterwards.
  GStyle style = *this;
  ATE::ITextRange text;
  // A text frame's text gets its features before the art's style is parsed, and keeps them even if
  // a later step fails.
  if (FrameArtToTextRange(art, text)) {
    const TextFeatures features = TextFeaturesOfStyle(style);
    if (features.Check()) features.SetTextFeatures(text);
  }
  StyleParserGuard parser;
  if (!parsing.ArtToParser(art, parser.Handle())) return false;
  style.Normalize(parser.Handle());
  std::vector<PField> applied;
  style.AddToParser(parser.Handle(), replacePaintFields, replaceEffects, applied);
  if (!ParserToArt(parser.Handle(), art)) return false;
  const bool painted = CountFields(parser.Handle()) > 0;
  // Has to follow ParserToArt, because the alignments are written to the art itself, by the places
  // its new style has. The result can be false although the art has changed, namely when no paint
  // field is left.
  AddStrokeProperties(art, applied);
  return painted;
}
