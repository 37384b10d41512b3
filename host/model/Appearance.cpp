/*
 * Converts between a path style's own fill and stroke and a full list of paint fields, and
 * compares, copies and walks what they hold. AppearanceOf lays the style's fill and stroke over
 * its stored appearance; StyleOf goes the other way and stores an appearance only when a plain
 * fill and stroke cannot express it. Comparing or testing a style that has an appearance goes
 * through AppearanceOf, so both see the merged result. A plain copy of an appearance still shares
 * its dictionaries, so CopyOf must come before a walk that changes colours.
 */
#include "Appearance.h"

#include <algorithm>

#include "Copy.h"

namespace host {

namespace {

// One map, built on the first call and shared, lets a blend without values be read with no
// dictionary made. NewBlendValues copies it, which keeps later edits out of these defaults.
const std::map<std::string, Value>& NewBlendEntries() {
  static const std::map<std::string, Value> entries = {
      {"Mode", int32_t{0}}, {"Opacity", 1.0}, {"Knockout", int32_t{0}}};
  return entries;
}

}  // namespace

Ref<DictionaryObject> NewBlendValues() {
  auto values = MakeRef<DictionaryObject>();
  values->entries = NewBlendEntries();
  return values;
}

// The reference may point into the blend's own dictionary, so it must not outlive that dictionary.
const std::map<std::string, Value>& BlendEntries(const Blend& blend) {
  return blend.values ? blend.values->entries : NewBlendEntries();
}

// For a blend without values each call makes a fresh dictionary that the blend does not keep, so
// changing it leaves the blend as it was.
Ref<DictionaryObject> BlendValues(const Blend& blend) { return blend.values ? blend.values : NewBlendValues(); }

namespace {

bool SameValue(const Value& a, const Value& b) {
  // Values of different types are unequal even when the numbers agree: an integer 1 does not match
  // the real 1.0. The std::get calls on b below rely on this check.
  if (a.index() != b.index()) return false;
  // Dictionaries and arrays are compared by what they hold, to any depth. For arrays the order
  // counts and the lengths must match.
  if (const auto* dictionary = std::get_if<Ref<DictionaryObject>>(&a))
    return SameEntries(dictionary->get(), std::get<Ref<DictionaryObject>>(b).get());
  if (const auto* array = std::get_if<Ref<ArrayObject>>(&a)) {
    const auto& left = (*array)->items;
    const auto& right = std::get<Ref<ArrayObject>>(b)->items;
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), SameValue);
  }
  return a == b;
}

bool IsNewBlend(const Blend& blend) {
  return blend.on && SameEntries(BlendValues(blend).get(), NewBlendValues().get());
}

bool IsBasicFill(const PaintField& field) {
  // Carries over just the colour and the even-odd flag, the two things StyleOf puts in a style for
  // its fill. A field that differs in anything else, such as overprint, is not basic, because
  // reducing it would lose that setting.
  PaintField basic = NewFill(field.color, field.evenOdd);
  return field.fill && field == basic;
}

bool IsBasicStroke(const PaintField& field) {
  // For a stroke the style keeps colour and width, so a width of 2 is still basic but a stroke
  // effect or a hidden field is not.
  PaintField basic = NewStroke(field.color, field.stroke.width);
  return !field.fill && field == basic;
}

// One fill field, then one stroke field, nothing else: what a path style without an appearance
// paints.
bool IsBasic(const Appearance& appearance) {
  const auto& fields = appearance.paintFields;
  return fields.size() == 2 && IsBasicFill(fields[0]) && IsBasicStroke(fields[1]) && appearance.preEffects.empty() &&
         appearance.postEffects.empty() && appearance.contentsPosition == 0 && IsNewBlend(appearance.blend);
}

// The match is the back-most field of its kind. The pointer goes into paintFields, so inserting a
// field makes it invalid.
PaintField* FirstField(Appearance& appearance, bool fill) {
  auto& fields = appearance.paintFields;
  auto found = std::find_if(fields.begin(), fields.end(), [&](const PaintField& field) { return field.fill == fill; });
  return found == fields.end() ? nullptr : &*found;
}

Ref<DictionaryObject> CopyOrNull(const Ref<DictionaryObject>& dictionary) {
  return dictionary ? CopyDictionary(*dictionary, nullptr) : Ref<DictionaryObject>();
}

std::vector<LiveEffect> CopyOf(const std::vector<LiveEffect>& effects) {
  std::vector<LiveEffect> copies;
  copies.reserve(effects.size());
  for (const LiveEffect& effect : effects) copies.push_back(CopyOf(effect));
  return copies;
}

}  // namespace

LiveEffect CopyOf(const LiveEffect& effect) {
  return LiveEffect{effect.name, effect.visible, CopyOrNull(effect.params)};
}

// Two nulls are equal, but null and an empty dictionary are not.
bool SameEntries(const DictionaryObject* a, const DictionaryObject* b) {
  if (a == nullptr || b == nullptr) return a == b;
  // Both maps run in key order, so walking them in step finds a missing or extra key as well as a
  // changed value.
  return std::equal(a->entries.begin(), a->entries.end(), b->entries.begin(), b->entries.end(),
                    [](const auto& left, const auto& right) {
                      return left.first == right.first && SameValue(left.second, right.second);
                    });
}

bool operator==(const LiveEffect& a, const LiveEffect& b) {
  return a.name == b.name && a.visible == b.visible && SameEntries(a.params.get(), b.params.get());
}

// A blend without values equals one that spells out Mode 0, Opacity 1.0 and Knockout 0.
bool operator==(const Blend& a, const Blend& b) {
  return a.on == b.on && SameEntries(BlendValues(a).get(), BlendValues(b).get());
}

// Focus and paintData count too, so fields that paint alike can still differ.
bool operator==(const PaintField& a, const PaintField& b) {
  return a.fill == b.fill && a.color == b.color && a.overprint == b.overprint && a.stroke == b.stroke &&
         SameEntries(a.strokeParams.get(), b.strokeParams.get()) && a.strokeEffect == b.strokeEffect &&
         a.visible == b.visible && a.evenOdd == b.evenOdd && a.focused == b.focused && a.blend == b.blend &&
         a.effects == b.effects && a.paintData == b.paintData;
}

bool operator==(const Appearance& a, const Appearance& b) {
  return a.preEffects == b.preEffects && a.paintFields == b.paintFields && a.contentsPosition == b.contentsPosition &&
         a.postEffects == b.postEffects && a.blend == b.blend;
}

// With no appearance on either side the four members decide. Otherwise both are expanded, so a
// style that stores a plain fill and stroke as fields equals one that stores no appearance.
bool operator==(const PathStyle& a, const PathStyle& b) {
  if (!a.appearance && !b.appearance)
    return a.fill == b.fill && a.stroke == b.stroke && a.strokeWidth == b.strokeWidth && a.evenOdd == b.evenOdd;
  return AppearanceOf(a) == AppearanceOf(b);
}

PathStyle NoPaint() {
  // An empty appearance is not the same as a null one: null makes AppearanceOf add a fill and a
  // stroke field. The shared object is const, so many styles can hold it.
  static const auto kEmpty = std::make_shared<const Appearance>();
  PathStyle style;
  style.appearance = kEmpty;
  return style;
}

// Tests the merged appearance, so a style made by NoPaint stops matching once its fill or stroke
// gets a colour space other than None.
bool IsNoPaint(const PathStyle& style) { return style.appearance && AppearanceOf(style) == Appearance{}; }

PaintField NewFill(const Color& color, bool evenOdd) {
  PaintField field;
  field.color = color;
  field.evenOdd = evenOdd;
  return field;
}

PaintField NewStroke(const Color& color, double width) {
  PaintField field;
  field.fill = false;
  field.color = color;
  field.stroke.width = width;
  return field;
}

Appearance AppearanceOf(const PathStyle& style) {
  Appearance appearance = style.appearance ? *style.appearance : Appearance{};
  // The style's members win over the stored first fill, so a new style.fill takes effect without
  // touching the shared appearance.
  if (PaintField* fill = FirstField(appearance, true)) {
    fill->color = style.fill;
    fill->evenOdd = style.evenOdd;
  } else if (!style.appearance || style.fill.space != Color::Space::None) {
    // A missing fill goes in behind all other fields and a missing stroke in front of them, the
    // order IsBasic expects. An empty appearance with only style.fill coloured thus gains one fill
    // field and no stroke.
    appearance.paintFields.insert(appearance.paintFields.begin(), NewFill(style.fill, style.evenOdd));
  }
  if (PaintField* stroke = FirstField(appearance, false)) {
    stroke->color = style.stroke;
    stroke->stroke.width = style.strokeWidth;
  } else if (!style.appearance || style.stroke.space != Color::Space::None) {
    appearance.paintFields.push_back(NewStroke(style.stroke, style.strokeWidth));
  }
  return appearance;
}

PathStyle StyleOf(Appearance appearance) {
  PathStyle style;
  // With no fill field the style keeps its default fill, which AppearanceOf adds back as a field
  // unless its space is None.
  if (PaintField* fill = FirstField(appearance, true)) {
    style.fill = fill->color;
    style.evenOdd = fill->evenOdd;
  }
  if (PaintField* stroke = FirstField(appearance, false)) {
    style.stroke = stroke->color;
    style.strokeWidth = stroke->stroke.width;
  }
  // The move comes last because the field pointers above look into this appearance.
  if (!IsBasic(appearance)) style.appearance = std::make_shared<const Appearance>(std::move(appearance));
  return style;
}

bool AnyColor(const PathStyle& style, const std::function<bool(const Color&)>& test) {
  if (!style.appearance) return test(style.fill) || test(style.stroke);
  // Merging first keeps stored colours that the style overrides out of the test. The walk below is
  // told to stop at a match, so its false result means a colour was found.
  Appearance appearance = AppearanceOf(style);
  const bool painted = std::any_of(appearance.paintFields.begin(), appearance.paintFields.end(),
                                   [&](const PaintField& field) { return test(field.color); });
  // The walk over shared dictionaries only reads here.
  return painted || !ForEachHeldColor(appearance, [&](Color& color) { return !test(color); });
}

namespace {

bool ForEachValueColor(Value& value, const std::function<bool(Color&)>& visit) {
  switch (TypeOf(value)) {
    case ValueType::FillStyle: return visit(std::get<FillStyleEntry>(value).color);
    case ValueType::StrokeStyle: return visit(std::get<StrokeStyleEntry>(value).color);
    case ValueType::Dictionary: return ForEachEntryColor(*std::get<Ref<DictionaryObject>>(value), visit);
    case ValueType::Array:
      for (Value& item : std::get<Ref<ArrayObject>>(value)->items)
        if (!ForEachValueColor(item, visit)) return false;
      return true;
    // Other types hold no colour here; true lets the walk go on.
    default: return true;
  }
}

bool ForEachEffectColor(std::vector<LiveEffect>& effects, const std::function<bool(Color&)>& visit) {
  for (LiveEffect& effect : effects)
    if (effect.params && !ForEachEntryColor(*effect.params, visit)) return false;
  return true;
}

}  // namespace

bool ForEachEntryColor(DictionaryObject& dictionary, const std::function<bool(Color&)>& visit) {
  for (auto& [key, value] : dictionary.entries)
    if (!ForEachValueColor(value, visit)) return false;
  return true;
}

// The fields' own colours and the blends' dictionaries are not visited; AnyColor tests the field
// colours itself.
bool ForEachHeldColor(Appearance& appearance, const std::function<bool(Color&)>& visit) {
  if (!ForEachEffectColor(appearance.preEffects, visit)) return false;
  for (PaintField& field : appearance.paintFields) {
    if (field.strokeParams && !ForEachEntryColor(*field.strokeParams, visit)) return false;
    if (!ForEachEffectColor(field.effects, visit)) return false;
  }
  return ForEachEffectColor(appearance.postEffects, visit);
}

// Should several fields of the kind have the focus, the back-most wins. The pointer is good until
// paintFields changes.
PaintField* FocusedField(Appearance& appearance, bool fill) {
  auto& fields = appearance.paintFields;
  auto focused =
      std::find_if(fields.begin(), fields.end(), [&](const PaintField& f) { return f.fill == fill && f.focused; });
  return focused != fields.end() ? &*focused : FirstField(appearance, fill);
}

Appearance CopyOf(const Appearance& appearance) {
  // This copy still shares each dictionary, and the lines below replace them one by one. A new
  // dictionary member needs its own line here, or edits to the copy would reach the original.
  Appearance copy = appearance;
  copy.preEffects = CopyOf(appearance.preEffects);
  copy.postEffects = CopyOf(appearance.postEffects);
  copy.blend.values = CopyOrNull(appearance.blend.values);
  for (PaintField& field : copy.paintFields) {
    field.strokeParams = CopyOrNull(field.strokeParams);
    field.blend.values = CopyOrNull(field.blend.values);
    field.effects = CopyOf(field.effects);
  }
  return copy;
}

}  // namespace host
