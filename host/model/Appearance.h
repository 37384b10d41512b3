// The whole appearance of art: live effects before the paint fields, the fills and strokes in
// paint order, where the art's contents draw among them, live effects after them, and the blend
// of the whole. Appearances are values; the dictionaries inside one are free-standing and never
// change once the appearance is made, so editing an appearance means making a new one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Counted.h"
#include "Dictionary.h"
#include "Paint.h"

namespace host {

struct LiveEffect {
  std::string name;
  bool visible = true;
  Ref<DictionaryObject> params;  // null: no parameters
};

// Transparency: "Mode", "Opacity", "Knockout" (and "Isolated", "AlphaIsShape" once set) and the
// switch that turns them on or off.
struct Blend {
  Ref<DictionaryObject> values;  // null: the values of a new blend (NewBlendValues)
  bool on = true;
};

// A new blend's values: Mode 0, Opacity 1, Knockout 0, in a new free-standing dictionary.
Ref<DictionaryObject> NewBlendValues();
// The blend's entries, those of a new blend when it holds none: for reading without a dictionary
// made each time.
const std::map<std::string, Value>& BlendEntries(const Blend& blend);
// The blend's values, those of a new blend when it holds none.
Ref<DictionaryObject> BlendValues(const Blend& blend);

// Eight reals kept beside a fill or stroke as the plug-in gave them; a new field's are all the
// largest finite double.
using PaintData = std::array<double, 8>;
inline constexpr double kUnsetPaintValue = std::numeric_limits<double>::max();
inline constexpr PaintData kNewPaintData = {kUnsetPaintValue, kUnsetPaintValue, kUnsetPaintValue, kUnsetPaintValue,
                                            kUnsetPaintValue, kUnsetPaintValue, kUnsetPaintValue, kUnsetPaintValue};

struct PaintField {
  bool fill = true;
  Color color;
  bool overprint = false;
  StrokeStyle stroke;                  // strokes only
  Ref<DictionaryObject> strokeParams;  // strokes only; null: none
  std::string strokeEffect;            // strokes only: the effect that draws the stroke, if any
  bool visible = true;
  bool evenOdd = false;
  bool focused = false;  // the fill or the stroke the user works on; one of each kind at most
  Blend blend;
  std::vector<LiveEffect> effects;
  PaintData paintData = kNewPaintData;
};

struct Appearance {
  std::vector<LiveEffect> preEffects;
  std::vector<PaintField> paintFields;  // in paint order, back-most first
  int32_t contentsPosition = 0;
  std::vector<LiveEffect> postEffects;
  Blend blend;
};

// Dictionaries compare by their entries, blends without values as a new blend's.
bool SameEntries(const DictionaryObject* a, const DictionaryObject* b);
bool operator==(const LiveEffect& a, const LiveEffect& b);
bool operator==(const Blend& a, const Blend& b);
bool operator==(const PaintField& a, const PaintField& b);
bool operator==(const Appearance& a, const Appearance& b);

// A new fill field or stroke field of the colour.
PaintField NewFill(const Color& color, bool evenOdd);
PaintField NewStroke(const Color& color, double width);

// Whether the style paints an appearance with nothing in it (NoPaint).
bool IsNoPaint(const PathStyle& style);

// The appearance a path style paints (see PathStyle), and the path style of an appearance.
Appearance AppearanceOf(const PathStyle& style);
PathStyle StyleOf(Appearance appearance);

// Whether `test` holds for any colour the style paints: its fill, its stroke, the colours of the
// rest of its paint fields and the colours its dictionaries hold (ForEachHeldColor).
bool AnyColor(const PathStyle& style, const std::function<bool(const Color&)>& test);

// Calls `visit` with the colour of every fill and stroke style entry of the dictionary, those of
// dictionaries and arrays inside it included, in key order; stops when it answers false. The
// result tells whether the walk ran to its end.
bool ForEachEntryColor(DictionaryObject& dictionary, const std::function<bool(Color&)>& visit);
// The same over the dictionaries of an appearance: the parameters of its effects (before the
// paint fields, each field's own, after them) and of its strokes, in paint order. A visit that
// changes a colour changes the dictionary: walk a copy (CopyOf) of an appearance that art paints.
bool ForEachHeldColor(Appearance& appearance, const std::function<bool(Color&)>& visit);

// The paint field of the kind (a fill, or a stroke) that has the focus, else the first of that
// kind; null when the appearance has none.
PaintField* FocusedField(Appearance& appearance, bool fill);

// A deep copy whose dictionaries are new and free-standing: what parsers edit.
Appearance CopyOf(const Appearance& appearance);
LiveEffect CopyOf(const LiveEffect& effect);

}  // namespace host
