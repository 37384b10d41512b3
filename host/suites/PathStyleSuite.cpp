// "AI Path Style Suite": the simple paint of paths and compound paths, and the colour walk over
// art; "AI Color Suite": whether two colours are the same.
#include <cmath>
#include <filesystem>
#include <optional>

#include "AIPathStyle.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Appearance.h"
#include "model/ArtPaint.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "model/text/StoryCharacters.h"

namespace host {
namespace {

// Live art that has a path style, or the error to answer.
AIErr StyledArt(const char* function, AIArtHandle art, ArtObject** live, PathStyle** style) {
  if (AIErr err = Fault(kAIPathStyleSuite.name, function)) return err;
  *live = LiveArt(art);
  if (*live == nullptr) return kInvalidHandleErr;
  *style = (*live)->StyleOf();
  return *style != nullptr ? kNoErr : kBadParameterErr;
}

AIErr GetPathStyle(AIArtHandle art, AIPathStyle* style) {
  ArtObject* live;
  PathStyle* current;
  if (AIErr err = StyledArt("GetPathStyle", art, &live, &current)) return err;
  if (style == nullptr) return kBadParameterErr;
  *style = ToAIPathStyle(*current);
  return kNoErr;
}

AIErr SetPathStyle(AIArtHandle art, const AIPathStyle* style) {
  ArtObject* live;
  PathStyle* current;
  if (AIErr err = StyledArt("SetPathStyle", art, &live, &current)) return err;
  std::optional<PathStyle> changed = style != nullptr ? FromAIPathStyle(*style, *live->document) : std::nullopt;
  if (!changed) return kBadParameterErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  changed->appearance = current->appearance;  // the simple paint is set over the rest of the appearance
  Set(live->document, *current, *changed);
  return kNoErr;
}

AIErr SetPathStyleColor(AIArtHandle art, AIPathStyle* style, const AIColor* color, bool stroke) {
  if (AIErr err = Fault(kAIPathStyleSuite.name, "SetPathStyleColor")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (style == nullptr || color == nullptr || !FromAIColor(*color, *live->document)) return kBadParameterErr;
  (stroke ? style->strokeOn : style->fillOn) = true;
  (stroke ? style->strokeColor : style->fillColor) = *color;
  return kNoErr;
}

// Hands one colour to the walker; `color` takes what it changed. The error that ends the walk.
AIErr VisitColor(DocumentObject& document, Color& color, AIColorWalker walker, void* userData, bool& changed) {
  if (color.space == Color::Space::None) return kNoErr;
  AIColor visited = ToAIColor(color);
  AIErr result = kNoErr;
  bool walkerChanged = false;
  walker(&visited, userData, &result, &walkerChanged);
  if (result != kNoErr) return result;
  if (!walkerChanged) return kNoErr;
  std::optional<Color> held = FromAIColor(visited, document);
  if (!held) return kBadParameterErr;
  color = *held;
  changed = true;
  return kNoErr;
}

// Walks the colours the appearance's dictionaries hold (effect colours among them). The walk
// changes a copy of those dictionaries, made only when there is a colour to meet.
AIErr WalkHeldColors(DocumentObject& document, Appearance& appearance, AIColorWalker walker, void* userData,
                     bool& changed) {
  const bool holdsColors = !ForEachHeldColor(appearance, [](const Color&) { return false; });
  if (!holdsColors) return kNoErr;
  appearance = CopyOf(appearance);
  AIErr err = kNoErr;
  ForEachHeldColor(appearance, [&](Color& color) {
    err = VisitColor(document, color, walker, userData, changed);
    return err == kNoErr;
  });
  return err;
}

// Walks every colour one style paints, each of its paint fields in paint order, and writes the
// style back once when the walker changed any of them; a walk that fails changes nothing of it.
AIErr WalkPaint(DocumentObject& document, PathStyle& paint, AIColorWalker walker, void* userData, bool& anyChanged) {
  bool changed = false;
  if (!paint.appearance) {  // one fill, one stroke: no appearance to build
    PathStyle walked = paint;
    for (Color* color : {&walked.fill, &walked.stroke}) {
      if (AIErr err = VisitColor(document, *color, walker, userData, changed)) return err;
    }
    if (changed) Set(&document, paint, walked);
    anyChanged = anyChanged || changed;
    return kNoErr;
  }
  Appearance appearance = AppearanceOf(paint);
  for (PaintField& field : appearance.paintFields) {
    if (AIErr err = VisitColor(document, field.color, walker, userData, changed)) return err;
  }
  if (AIErr err = WalkHeldColors(document, appearance, walker, userData, changed)) return err;
  if (changed) Set(&document, paint, StyleOf(std::move(appearance)));
  anyChanged = anyChanged || changed;
  return kNoErr;
}

// Walks the colours of a story's characters and sets its runs once when the walker changed any.
AIErr WalkCharacters(DocumentObject& document, StoryObject& story, AIColorWalker walker, void* userData,
                     bool& anyChanged) {
  bool changed = false;
  CharRuns runs = story.characters;
  for (CharRun& run : runs) {
    for (std::optional<Color>* color : {&run.features.fillColor, &run.features.strokeColor}) {
      if (!color->has_value()) continue;
      if (AIErr err = VisitColor(document, **color, walker, userData, changed)) return err;
    }
  }
  if (changed) SetCharRuns(story, std::move(runs));
  anyChanged = anyChanged || changed;
  return kNoErr;
}

AIErr WalkColors(AIArtHandle art, AIColorWalker walker, void* userData, int32_t, bool* changed) {
  if (AIErr err = Fault(kAIPathStyleSuite.name, "WalkColors")) return err;
  ArtObject* top = LiveArt(art);
  if (art != nullptr && top == nullptr) return kInvalidHandleErr;
  DocumentObject* document = top != nullptr ? top->document : CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (walker == nullptr) return kBadParameterErr;
  bool anyChanged = false;
  AIErr err = kNoErr;
  ForEachPaint(*document, top,
               Overloaded{[&](PathStyle& paint) {
                            err = WalkPaint(*document, paint, walker, userData, anyChanged);
                            return err == kNoErr;
                          },
                          [&](StoryObject& story) {
                            err = WalkCharacters(*document, story, walker, userData, anyChanged);
                            return err == kNoErr;
                          }});
  if (changed != nullptr) *changed = anyChanged;
  return err;
}

AIErr ImportStyles(const ai::UnicodeString* file, AIDocumentHandle* library) {
  if (AIErr err = Fault(kAIPathStyleSuite.name, "ImportStyles")) return err;
  if (file == nullptr || library == nullptr) return kBadParameterErr;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file->as_UTF8(), error)) return kNotFoundErr;
  try {
    *library = &OpenStyleLibrary(file->as_UTF8());
  } catch (const std::exception&) {
    return kBadParameterErr;
  }
  return kNoErr;
}

// A paint read from a field of the appearance, and its visibility; off and visible without one.
void ReadFocused(const PaintField* field, bool& on, AIColor& color, bool* visible) {
  on = field != nullptr && field->color.space != Color::Space::None;
  color = field != nullptr ? ToAIColor(field->color) : AIColor{};
  if (visible != nullptr) *visible = field == nullptr || field->visible;
}

AIErr GetFocusedPathStyle(AIArtHandle art, AIPathStyle* style, bool* fillVisible, bool* strokeVisible) {
  ArtObject* live;
  PathStyle* current;
  if (AIErr err = StyledArt("GetFocusedPathStyle", art, &live, &current)) return err;
  if (style == nullptr) return kBadParameterErr;
  Appearance appearance = AppearanceOf(*current);
  const PaintField* fill = FocusedField(appearance, true);
  const PaintField* stroke = FocusedField(appearance, false);
  *style = AIPathStyle{};
  ReadFocused(fill, style->fillOn, style->fillColor, fillVisible);
  ReadFocused(stroke, style->strokeOn, style->strokeColor, strokeVisible);
  if (fill != nullptr) style->evenOdd = fill->evenOdd;
  if (stroke != nullptr) style->strokeWidth = stroke->stroke.width;
  return kNoErr;
}

// The focused field of the kind, added when the paint is on and the appearance has none.
PaintField* FieldToWrite(Appearance& appearance, bool fill, bool on) {
  if (PaintField* field = FocusedField(appearance, fill)) return field;
  if (!on) return nullptr;
  auto& fields = appearance.paintFields;
  const PaintField added = fill ? NewFill({}, false) : NewStroke({}, 1);
  return &*fields.insert(fill ? fields.begin() : fields.end(), added);
}

AIErr SetFocusedPathStyle(AIArtHandle art, const AIPathStyle* style, bool fillVisible, bool strokeVisible) {
  ArtObject* live;
  PathStyle* current;
  if (AIErr err = StyledArt("SetFocusedPathStyle", art, &live, &current)) return err;
  std::optional<PathStyle> paint = style != nullptr ? FromAIPathStyle(*style, *live->document) : std::nullopt;
  if (!paint) return kBadParameterErr;
  if (!IsEditable(*live)) return kArtLockedErr;
  Appearance appearance = AppearanceOf(*current);
  if (PaintField* fill = FieldToWrite(appearance, true, style->fillOn)) {
    fill->color = paint->fill;
    fill->evenOdd = paint->evenOdd;
    fill->visible = fillVisible;
  }
  if (PaintField* stroke = FieldToWrite(appearance, false, style->strokeOn)) {
    stroke->color = paint->stroke;
    stroke->stroke.width = paint->strokeWidth;
    stroke->visible = strokeVisible;
  }
  Set(live->document, *current, StyleOf(std::move(appearance)));
  return kNoErr;
}

const AIPathStyleSuite kPathStyleSuite = {GetPathStyle, SetPathStyle,        SetPathStyleColor,  WalkColors,
                                          ImportStyles, GetFocusedPathStyle, SetFocusedPathStyle};

bool EqualColors(const AIColor* a, const AIColor* b) { return a != nullptr && b != nullptr && *a == *b; }

const AIColorSuite kColorSuite = {EqualColors};

}  // namespace

void RegisterPathStyleSuites(SuiteRegistry& registry) {
  registry.Register(kAIPathStyleSuite, &kPathStyleSuite);
  registry.Register(kAIColorSuite, &kColorSuite);
}

}  // namespace host
