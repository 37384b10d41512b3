// "AI Path Style Suite": the simple paint of paths and compound paths, and the colour walk over
// art; "AI Color Suite": whether two colours are the same.
#include <cmath>
#include <optional>

#include "AIPathStyle.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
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

// Hands one colour to the walker and writes back what it changed; the error that ends the walk.
AIErr VisitColor(DocumentObject& document, Color& color, AIColorWalker walker, void* userData, bool& anyChanged) {
  if (color.space == Color::Space::None) return kNoErr;
  AIColor visited = ToAIColor(color);
  AIErr result = kNoErr;
  bool changed = false;
  walker(&visited, userData, &result, &changed);
  if (result != kNoErr) return result;
  if (!changed) return kNoErr;
  std::optional<Color> held = FromAIColor(visited, document);
  if (!held) return kBadParameterErr;
  Set(&document, color, *held);
  anyChanged = true;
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
    err = VisitColor(*document, paint.fill, walker, userData, anyChanged);
    if (err == kNoErr) err = VisitColor(*document, paint.stroke, walker, userData, anyChanged);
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
