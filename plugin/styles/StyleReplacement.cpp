/*
 * Searches and edits paint fields, strokes and effects through the host's style parser, and finds
 * the art whose style such work should address. ReplaceGstyle and ReplaceParserEffects change only
 * the parser they are given, so the caller has to make a style of it and set that on the art. Both
 * UpdateStrokeEffects forms instead go through UpdateStrokes, which opens its own parser and sets
 * the style itself. FindStyled climbs from each art through its parents, sharing the answers of
 * HasFillOrStroke for the length of one call.
 */
#include "StyleReplacement.h"

#include <cstdint>
#include <map>
#include <set>

#include "AIArt.h"
#include "AILiveEffect.h"
#include "DictionaryRefGuard.h"
#include "EffectListEditing.h"
#include "GStyle.h"
#include "StyleParserHelpers.h"
#include "art/ArtKeys.h"

namespace {

// Empties the effect list and fills it with the replacement, in order; effects the host can't
// make are left out.
void SwapEffects(const EffectSlots& slots, const std::vector<Effect>& replacement) {
  int32_t count = 0;
  // Removing from the last index down keeps the remaining indices valid: for three effects, 2, 1,
  // 0.
  if (slots.count(&count) == kNoErr)
    for (int32_t i = count - 1; i >= 0; --i) slots.remove(i);
  // Each effect is inserted at position 0, so walking backwards restores the order: for A, B,
  // first B goes in and then A before it.
  for (auto effect = replacement.rbegin(); effect != replacement.rend(); ++effect) {
    AIParserLiveEffect made = nullptr;
    if (effect->MakeAIParserEffect(made)) slots.insert(0, made);
  }
}

// The art's appearance passes HasFillOrStroke, asked once per art.
bool PassesCached(AIArtHandle art, std::map<ArtKey, bool>& cache) {
  const ArtKey key = ArtCRC(art);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  // HasFillOrStroke reads a whole style, and pieces of art in one group share their parents, so
  // each answer is kept.
  return cache[key] = HasFillOrStroke(art);
}

AIArtHandle StyledFor(AIArtHandle art, const std::set<ArtKey>& candidates, std::map<ArtKey, bool>& cache) {
  AIArtHandle result = art;
  AIArtHandle passed = nullptr;
  AIArtHandle parent = nullptr;
  for (AIArtHandle child = art; sAIArt->GetArtParent(child, &parent) == kNoErr && parent != nullptr; child = parent) {
    // The parent is tested before the candidate check, so a candidate that passes can be the
    // result itself. Say the art sits in G1, in candidate G2, in G3, and G1 and G3 pass: at G2 the
    // result becomes G1, and G3 no longer changes it, not being a candidate. A second candidate
    // higher up would replace the result with the highest parent passed by then.
    if (PassesCached(parent, cache)) passed = parent;
    if (candidates.contains(ArtCRC(parent))) result = passed != nullptr ? passed : art;
  }
  return result;
}

constexpr const char* kStrokeOffset = "Adobe Stroke Offset";

bool IsStroke(AIParserPaintField field) {
  bool stroke = false;
  return sAIArtStyleParser->IsStroke(field, &stroke) == kNoErr && stroke;
}

// Calls `update` with the position, paint field, parameters and effect of each stroke of the
// art whose parameters can be read, then sets the parser's style on the art. The parameters are
// the parser's, lent for the call.
template <typename Update>
void UpdateStrokes(AIArtHandle art, size_t fieldsExpected, Update update) {
  StyleParserGuard parser;
  int32_t count = 0;
  if (!ParseArtStyle(art, parser) || sAIArtStyleParser->CountPaintFields(parser.Handle(), &count) != kNoErr) return;
  // A record's paint fields are matched to the art's by position alone, so a different count means
  // no match; SIZE_MAX accepts any count.
  if (fieldsExpected != SIZE_MAX && static_cast<size_t>(count) != fieldsExpected) return;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    AIDictionaryRef params = nullptr;
    AILiveEffectHandle effect = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parser.Handle(), n, &field) != kNoErr || !IsStroke(field) ||
        sAIArtStyleParser->GetStrokeParams(field, &params, &effect) != kNoErr)
      continue;
    update(static_cast<size_t>(n), field, params, effect);
  }
  ParserToArt(parser.Handle(), art);
}

bool IsStrokeOffset(AILiveEffectHandle effect) {
  ai::UnicodeString name;
  return effect != nullptr && sAILiveEffect->GetLiveEffectName(effect, &name) == kNoErr &&
         name.as_UTF8() == kStrokeOffset;
}

}  // namespace

void UpdateStrokeEffects(AIArtHandle art, const GStyle& style) {
  UpdateStrokes(
      art, style.paintFields.size(),
      [&style](size_t n, AIParserPaintField field, AIDictionaryRef, AILiveEffectHandle effect) {
        // The index is in range because UpdateStrokes has already compared the art's field count
        // with the size of this list.
        const PField& record = style.paintFields[n];
        if (effect != nullptr || record.isFill || record.pFieldStroke.strokeAlign.empty()) return;
        AILiveEffectHandle offset = FindHostLiveEffect(kStrokeOffset);
        AIStrokeStyle stroke;
        if (offset == nullptr || sAIArtStyleParser->GetStroke(field, &stroke, nullptr) != kNoErr) return;
        const DictionaryRefGuard params(NewDictionary());
        // SetStrokeParams gets a copy, so that StoreStrokeStyle records the stroke as the field
        // gave it. The field is touched only after both have succeeded.
        AIStrokeStyle filled = stroke;
        if (!record.pFieldStroke.SetStrokeParams(filled, params.Get()) || !StoreStrokeStyle(params.Get(), stroke))
          return;
        sAIArtStyleParser->SetStrokeParams(field, params.Get(), offset);
      });
}

void UpdateStrokeEffects(AIArtHandle art) {
  UpdateStrokes(art, SIZE_MAX, [](size_t, AIParserPaintField field, AIDictionaryRef params, AILiveEffectHandle effect) {
    bool aligned = false;
    // A stroke that already has the offset effect is left alone, and so is one whose parameters
    // lack the alignment key.
    if (params == nullptr || IsStrokeOffset(effect) ||
        sAIDictionary->IsKnown(params, DictionaryKey("StrokeOffsetInside"), &aligned) != kNoErr || !aligned)
      return;
    if (AILiveEffectHandle offset = FindHostLiveEffect(kStrokeOffset))
      sAIArtStyleParser->SetStrokeParams(field, params, offset);
  });
}

bool HasFillOrStroke(AIArtHandle art) {
  const GStyle style(art);
  if (style.paintFields.size() != 2) return false;
  const PField& first = style.paintFields[0];
  const PField& second = style.paintFields[1];
  const auto coloured = [](const PField& field) { return field.isFillSet && field.colorSet; };
  // Two fills or two strokes fail here. A black fill with a "None" stroke passes, since only one
  // of the two needs a colour.
  if (!coloured(first) || !coloured(second) || first.isFill == second.isFill) return false;
  return first.color.colorSpace != "None" || second.color.colorSpace != "None";
}

std::vector<AIArtHandle> FindStyled(const std::vector<AIArtHandle>& candidates, const std::vector<AIArtHandle>& arts) {
  std::set<ArtKey> candidateKeys;
  for (AIArtHandle candidate : candidates) candidateKeys.insert(ArtCRC(candidate));
  std::map<ArtKey, bool> cache;
  std::set<ArtKey> listed;
  std::vector<AIArtHandle> styled;
  for (AIArtHandle art : arts) {
    AIArtHandle result = StyledFor(art, candidateKeys, cache);
    // Two paths in one group may both lead to that group; it is listed once, at the place of the
    // first.
    if (listed.insert(ArtCRC(result)).second) styled.push_back(result);
  }
  return styled;
}

bool ReplaceGstyle(const PField& search, const PField& replacement, AIStyleParser parser, bool* edited) {
  if (edited != nullptr) *edited = false;
  if (!search.Present() || !replacement.Present()) return false;
  int32_t count = 0;
  // A failed count still returns true, as false is kept for an empty search or replacement;
  // `edited` stays false and tells that nothing matched.
  if (sAIArtStyleParser->CountPaintFields(parser, &count) != kNoErr) return true;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    if (sAIArtStyleParser->GetNthPaintField(parser, n, &field) != kNoErr || !search.Found(field)) continue;
    // The replacement is normalised afresh for each match, against the field at that position.
    const PField normalized = replacement.Normalize(n, parser);
    normalized.Edit(n, parser, normalized.pfEffectsSet);
    if (edited != nullptr) *edited = true;
  }
  return true;
}

bool ReplaceParserEffects(const std::vector<Effect>& search, const std::vector<Effect>& replacement,
                          AIStyleParser parser) {
  // The style is read once, before any swap, so new effects in the first list can't influence the
  // search in the second. A match swaps the whole list: searching Blur in Blur, Shadow with
  // replacement Glow leaves only Glow.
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
