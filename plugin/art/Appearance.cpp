/*
 * Edits an object's style in parsed form and puts it back on the object as the last step. A
 * failure on the way returns before the style is set. The subtree variants repeat the
 * single-object edit over the art's tree and give up at the first failure.
 */
#include "Appearance.h"

#include <limits>
#include <optional>

#include "AIArtStyleParser.h"
#include "StyleParsing.h"

namespace {

AIArtStylePaintData UnsetPaintData() {
  AIArtStylePaintData data;
  data.values.fill(std::numeric_limits<AIReal>::max());
  return data;
}

// Fills must take the fill; a stroke that refuses the empty paint is let pass.
bool PaintField(AIParserPaintField field, const AIFillStyle& fillStyle) {
  bool fill = false;
  // A field whose kind can't be told fails the whole edit, since it can't be known which setter
  // fits.
  if (sAIArtStyleParser->IsFill(field, &fill) != kNoErr) return false;
  const AIArtStylePaintData data = UnsetPaintData();
  const AIStrokeStyle noStroke;  // colour kind none, everything else zero
  if (fill) return sAIArtStyleParser->SetFill(field, &fillStyle, &data) == kNoErr;
  sAIArtStyleParser->SetStroke(field, &noStroke, &data);
  return true;
}

// Objects handled before the failing one keep their new style; nothing is rolled back here.
template <typename Single>
bool ForWholeTree(AIArtHandle art, Single single) {
  for (AIArtHandle member : GetArtTree(art))
    if (!single(member)) return false;
  return true;
}

}  // namespace

bool ReduceArtToBasicAppearance(AIArtHandle art, bool keepPaintFields) {
  ParsedStyle parsed(art);
  if (!parsed.Ready() || !parsed.RemoveEffects()) return false;
  // Index 0 twice: once the first field is gone, the second has moved into its place.
  if (!keepPaintFields && !(parsed.RemovePaintField(0) && parsed.RemovePaintField(0))) return false;
  return parsed.SetOn(art);
}

bool PaintFillsOnly(AIArtHandle art, const AIFillStyle& fill, bool removeEffects) {
  if (art == nullptr) return false;
  ParsedStyle parsed(art);
  if (!parsed.Ready() || (removeEffects && !parsed.RemoveEffects())) return false;
  // Counted after the effects are removed, so the loop's indices fit the style as it then stands.
  const std::optional<int32_t> count = parsed.CountPaintFields();
  if (!count) return false;
  for (int32_t i = 0; i < *count; ++i) {
    AIParserPaintField field = parsed.PaintField(i);
    if (field == nullptr || !PaintField(field, fill)) return false;
  }
  return parsed.SetOn(art);
}

bool SetNoneStyle(AIArtHandle art) { return PaintFillsOnly(art, AIFillStyle{}, true); }

bool ReduceArtToBasicAppearanceWithSubtree(AIArtHandle art, bool keepPaintFields) {
  return ForWholeTree(art, [&](AIArtHandle member) { return ReduceArtToBasicAppearance(member, keepPaintFields); });
}

bool SetNoneStyleWithSubtree(AIArtHandle art) { return ForWholeTree(art, SetNoneStyle); }
