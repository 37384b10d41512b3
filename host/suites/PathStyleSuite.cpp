// "AI Path Style Suite": the simple paint of paths and compound paths.
#include <cmath>
#include <optional>

#include "AIPathStyle.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"

namespace host {
namespace {

AIPathStyle ToAIPathStyle(const PathStyle& style) {
  AIPathStyle out;
  out.fillOn = style.fill.space != Color::Space::None;
  out.fillColor = ToAIColor(style.fill);
  out.strokeOn = style.stroke.space != Color::Space::None;
  out.strokeColor = ToAIColor(style.stroke);
  out.strokeWidth = style.strokeWidth;
  out.evenOdd = style.evenOdd;
  return out;
}

// The model keeps no colour for a paint switched off: it paints nothing, like the kind none.
std::optional<Color> PaintOf(bool on, const AIColor& color, const DocumentObject& document) {
  if (!on) return Color{};
  return FromAIColor(color, document);
}

std::optional<PathStyle> FromAIPathStyle(const AIPathStyle& style, const DocumentObject& document) {
  std::optional<Color> fill = PaintOf(style.fillOn, style.fillColor, document);
  std::optional<Color> stroke = PaintOf(style.strokeOn, style.strokeColor, document);
  if (!fill || !stroke || !std::isfinite(style.strokeWidth) || style.strokeWidth < 0) return std::nullopt;
  return PathStyle{*fill, *stroke, style.strokeWidth, style.evenOdd};
}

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

const AIPathStyleSuite kPathStyleSuite = {GetPathStyle, SetPathStyle, SetPathStyleColor};

}  // namespace

void RegisterPathStyleSuites(SuiteRegistry& registry) { registry.Register(kAIPathStyleSuite, &kPathStyleSuite); }

}  // namespace host
