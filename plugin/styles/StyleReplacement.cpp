#include "StyleReplacement.h"

#include "EffectListEditing.h"
#include "GStyle.h"

namespace {

// Empties the effect list and fills it with the replacement, in order; effects the host can't
// make are left out.
void SwapEffects(const EffectSlots& slots, const std::vector<Effect>& replacement) {
  int32_t count = 0;
  if (slots.count(&count) == kNoErr)
    for (int32_t i = count - 1; i >= 0; --i) slots.remove(i);
  for (auto effect = replacement.rbegin(); effect != replacement.rend(); ++effect) {
    AIParserLiveEffect made = nullptr;
    if (effect->MakeAIParserEffect(made)) slots.insert(0, made);
  }
}

}  // namespace

bool ReplaceGstyle(const PField& search, const PField& replacement, AIStyleParser parser, bool* edited) {
  if (edited != nullptr) *edited = false;
  if (!search.Present() || !replacement.Present()) return false;
  int32_t count = 0;
  if (sAIArtStyleParser->CountPaintFields(parser, &count) != kNoErr) return true;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parser, n, &field) != kNoErr || !search.Found(field)) continue;
    const PField normalized = replacement.Normalize(n, parser);
    normalized.Edit(n, parser, normalized.pfEffectsSet);
    if (edited != nullptr) *edited = true;
  }
  return true;
}

bool ReplaceParserEffects(const std::vector<Effect>& search, const std::vector<Effect>& replacement,
                          AIStyleParser parser) {
  const GStyle current(parser);
  bool replaced = false;
  if (current.FindPreEffects(search)) {
    SwapEffects(StyleEffectSlots(parser, true), replacement);
    replaced = true;
  }
  if (current.FindPostEffects(search)) {
    SwapEffects(StyleEffectSlots(parser, false), replacement);
    replaced = true;
  }
  return replaced;
}
