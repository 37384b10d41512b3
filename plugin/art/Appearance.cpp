#include "Appearance.h"

#include <limits>
#include <optional>

#include "AIArtStyleParser.h"
#include "StyleParsing.h"

namespace {

AIArtStylePaintData UnsetPaintData() {
  constexpr AIReal kUnset = std::numeric_limits<AIReal>::max();
  return {kUnset, kUnset, kUnset, kUnset};
}

// Fills must take the empty paint; a stroke that refuses it is let pass.
bool PaintNothing(AIParserPaintField field) {
  bool fill = false;
  if (sAIArtStyleParser->IsFill(field, &fill) != kNoErr) return false;
  const AIArtStylePaintData data = UnsetPaintData();
  const AIFillStyle noFill;  // colour kind none, everything else zero
  const AIStrokeStyle noStroke;
  if (fill) return sAIArtStyleParser->SetFill(field, &noFill, &data) == kNoErr;
  sAIArtStyleParser->SetStroke(field, &noStroke, &data);
  return true;
}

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
  if (!keepPaintFields && !(parsed.RemovePaintField(0) && parsed.RemovePaintField(0)))
    return false;
  return parsed.SetOn(art);
}

bool SetNoneStyle(AIArtHandle art) {
  if (art == nullptr) return false;
  ParsedStyle parsed(art);
  if (!parsed.Ready() || !parsed.RemoveEffects()) return false;
  const std::optional<int32_t> count = parsed.CountPaintFields();
  if (!count) return false;
  for (int32_t i = 0; i < *count; ++i) {
    AIParserPaintField field = parsed.PaintField(i);
    if (field == nullptr || !PaintNothing(field)) return false;
  }
  return parsed.SetOn(art);
}

bool ReduceArtToBasicAppearanceWithSubtree(AIArtHandle art, bool keepPaintFields) {
  return ForWholeTree(art, [&](AIArtHandle member) { return ReduceArtToBasicAppearance(member, keepPaintFields); });
}

bool SetNoneStyleWithSubtree(AIArtHandle art) { return ForWholeTree(art, SetNoneStyle); }
