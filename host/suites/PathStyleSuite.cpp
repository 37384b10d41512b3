// "AI Path Style Suite": the simple paint of paths and compound paths, and the colour walk over
// art; "AI Color Suite": whether two colours are the same.
#include <cmath>
#include <optional>

#include "AIPathStyle.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Appearance.h"
#include "model/ArtPaint.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"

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
  if (changed) Set(&document, paint, StyleOf(std::move(appearance)));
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
  ForEachPaint(*document, top, [&](PathStyle& paint) {
    err = WalkPaint(*document, paint, walker, userData, anyChanged);
    return err == kNoErr;
  });
  if (changed != nullptr) *changed = anyChanged;
  return err;
}

const AIPathStyleSuite kPathStyleSuite = {GetPathStyle, SetPathStyle, SetPathStyleColor, WalkColors};

bool EqualColors(const AIColor* a, const AIColor* b) { return a != nullptr && b != nullptr && *a == *b; }

const AIColorSuite kColorSuite = {EqualColors};

}  // namespace

void RegisterPathStyleSuites(SuiteRegistry& registry) {
  registry.Register(kAIPathStyleSuite, &kPathStyleSuite);
  registry.Register(kAIColorSuite, &kColorSuite);
}

}  // namespace host
