#include "art/Appearance.h"

#include <limits>

#include "art/StyleParsing.h"
#include "suites/AIArtStyleParser.h"

namespace {

bool RemoveFirstPaintField(AIStyleParser parser) {
  AIParserPaintField field = nullptr;
  return sAIArtStyleParser->GetNthPaintField(parser, 0, &field) == kNoErr &&
         sAIArtStyleParser->RemovePaintField(parser, field, true) == kNoErr;
}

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
  if (!keepPaintFields && !(RemoveFirstPaintField(parsed.Parser()) && RemoveFirstPaintField(parsed.Parser())))
    return false;
  return parsed.SetOn(art);
}

bool SetNoneStyle(AIArtHandle art) {
  if (art == nullptr) return false;
  ParsedStyle parsed(art);
  if (!parsed.Ready() || !parsed.RemoveEffects()) return false;
  int32_t count = 0;
  if (sAIArtStyleParser->CountPaintFields(parsed.Parser(), &count) != kNoErr) return false;
  for (int32_t i = 0; i < count; ++i) {
    AIParserPaintField field = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parsed.Parser(), i, &field) != kNoErr || !PaintNothing(field)) return false;
  }
  return parsed.SetOn(art);
}

bool ReduceArtToBasicAppearanceWithSubtree(AIArtHandle art, bool keepPaintFields) {
  return ForWholeTree(art, [&](AIArtHandle member) { return ReduceArtToBasicAppearance(member, keepPaintFields); });
}

bool SetNoneStyleWithSubtree(AIArtHandle art) { return ForWholeTree(art, SetNoneStyle); }
