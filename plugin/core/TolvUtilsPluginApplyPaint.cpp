// applyPaint, the legacy request that paints the stroke and fill of the art carrying given host
// tags. Every value is read and checked before anything is painted: a request that can't be
// carried out in full changes nothing and answers "false".
#include <optional>

#include "LegacyPaint.h"
#include "LegacyXml.h"
#include "TolvUtilsPlugin.h"
#include "art/ArtEnumeration.h"

namespace {

struct PaintRequest {
  ai::UnicodeString tag;  // comma-separated host tag names
  std::optional<LegacyPaint> stroke;
  std::optional<LegacyPaint> fill;
};

// Reads the side into `paint` when the text gives it; false when given but unusable.
bool ReadSide(const ai::UnicodeString& text, bool stroke, std::optional<LegacyPaint>& paint) {
  if (IsNoMatch(text)) return true;
  paint = ReadLegacyPaint(text, stroke);
  return paint.has_value();
}

// nullopt without a tag, without both stroke and fill, or with a side that can't be painted.
std::optional<PaintRequest> ReadPaintRequest(const ai::UnicodeString& parameters) {
  PaintRequest request{getParam(parameters, "tag"), std::nullopt, std::nullopt};
  const ai::UnicodeString stroke = getParam(parameters, "stroke");
  const ai::UnicodeString fill = getParam(parameters, "fill");
  if (IsNoMatch(request.tag) || (IsNoMatch(stroke) && IsNoMatch(fill))) return std::nullopt;
  if (!ReadSide(stroke, true, request.stroke) || !ReadSide(fill, false, request.fill)) return std::nullopt;
  return request;
}

// Groups are never painted themselves; an object the host can't paint is passed over.
void PaintArt(AIArtHandle art, const PaintRequest& request) {
  if (!IsNonGroupArt(art) || hasNamedTag(art, request.tag) <= 0) return;
  AIPathStyle style;
  if (sAIPathStyle->GetPathStyle(art, &style) != kNoErr) return;
  if (request.stroke && !PaintPathStyle(art, style, *request.stroke, true)) return;
  if (request.fill && !PaintPathStyle(art, style, *request.fill, false)) return;
  sAIPathStyle->SetPathStyle(art, &style);  // locked art refuses and keeps its paint
}

}  // namespace

ai::UnicodeString TolvUtilsPlugin::applyPaint(const ai::UnicodeString& parameters) {
  const std::optional<PaintRequest> request = ReadPaintRequest(parameters);
  if (!request) return LegacyAnswer("false");
  for (AIArtHandle art : QueryMatchingArt(kAllArtSpec)) PaintArt(art, *request);
  return request->tag;
}
