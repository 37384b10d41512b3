/*
 * Applies a list of effect entries to one live effect list, reached only through the four
 * callables of an EffectSlots. ApplyEffectList keeps a vector of places beside the live list,
 * element i describing the effect now at place i, and the entries' insertions and removals change
 * both. An entry's index is looked up there as a starting place, so it still finds its effect
 * after earlier entries have shifted the list. Pruning runs last and relies on the same vector.
 */
#include "EffectListEditing.h"

namespace {

constexpr int32_t kNoEffectPlace = -3;

// One effect of the list during a run: where it stood when the run began (-3 for one the run
// put in) and whether the run addressed it.
struct EffectPlace {
  int32_t start = kNoEffectPlace;
  // True only for effects the run put in; one present at the start stays false even when an add
  // names its index. An edited effect outlives pruning because a new one has taken its place.
  bool addressed = false;
};

using EffectPlaces = std::vector<EffectPlace>;

// The current place of the effect that stood at `start`; -1 for a start of -1 that names none,
// else -3 when none stood there.
int32_t CurrentPlace(const EffectPlaces& places, int32_t start) {
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].start == start) return static_cast<int32_t>(i);
  return start == -1 ? -1 : kNoEffectPlace;
}

// Puts `made` at `place` instead of the effect there, which goes.
void ReplaceAt(const EffectSlots& slots, int32_t place, AIParserLiveEffect made, EffectPlaces& places) {
  // The new effect goes in first, so a failed insert leaves the list as it was. Replacing place 1
  // of A B C gives A X B C, then A X C; the starts become 0, -3, 2, so a later entry naming 2
  // still finds C, while one naming 1 finds nothing.
  if (slots.insert(place, made) != kNoErr) return;
  places.insert(places.begin() + place, EffectPlace{kNoEffectPlace, true});
  AIParserLiveEffect old = nullptr;
  if (slots.get(place + 1, &old) != kNoErr) return;
  slots.remove(place + 1);
  places.erase(places.begin() + place + 1);
}

void AddAt(const Effect& effect, const EffectSlots& slots, int32_t place, EffectPlaces& places) {
  // Both -3 and -1 append. With starts 0, 1, 2, an add at place 1 gives 0, -3, 1, 2, and a later
  // entry naming 1 resolves to place 2.
  const int32_t insertAt = place == kNoEffectPlace ? -1 : place;
  Effect completed;
  AIParserLiveEffect made = nullptr;
  if (!effect.AddToDefaults(completed) || !completed.MakeAIParserEffect(made) || slots.insert(insertAt, made) != kNoErr)
    return;
  const EffectPlace added{kNoEffectPlace, true};
  if (insertAt == -1) places.push_back(added);
  else places.insert(places.begin() + insertAt, added);
}

void EditAt(const Effect& effect, const EffectSlots& slots, int32_t place, EffectPlaces& places) {
  // The live effect isn't changed in place: its values are read, merged and made into a new effect
  // that ReplaceAt swaps in.
  AIParserLiveEffect current = nullptr;
  if (slots.get(place, &current) != kNoErr) return;
  Effect merged;
  AIParserLiveEffect made = nullptr;
  if (effect.Merge(Effect(current), merged) && merged.MakeAIParserEffect(made)) ReplaceAt(slots, place, made, places);
}

void ApplyOne(const Effect& effect, const EffectSlots& slots, int32_t place, EffectPlaces& places) {
  if (effect.mode.empty() || effect.mode == "add") {
    AddAt(effect, slots, place, places);
    return;
  }
  // Only an add can do without a target; for the other modes -1 and -3 both end here.
  if (place < 0) return;
  AIParserLiveEffect made = nullptr;
  AIParserLiveEffect old = nullptr;
  if (effect.mode == "edit") {
    EditAt(effect, slots, place, places);
  } else if (effect.mode == "replace") {
    if (effect.MakeAIParserEffect(made)) ReplaceAt(slots, place, made, places);
  } else if (effect.mode == "remove") {
    if (slots.get(place, &old) == kNoErr && slots.remove(place) == kNoErr) places.erase(places.begin() + place);
  }
}

}  // namespace

EffectSlots PaintFieldEffectSlots(AIParserPaintField field) {
  const AIArtStyleParserSuite* suite = sAIArtStyleParser;
  return {
      [suite, field](int32_t* count) { return suite->CountEffectsOfPaintField(field, count); },
      [suite, field](int32_t n, AIParserLiveEffect* effect) {
        return suite->GetNthEffectOfPaintField(field, n, effect);
      },
      [suite, field](int32_t n, AIParserLiveEffect effect) {
        return suite->InsertNthEffectOfPaintField(field, n, effect);
      },
      [suite, field](int32_t n) { return suite->RemoveEffectOfPaintField(field, n); },
  };
}

EffectSlots StyleEffectSlots(AIStyleParser parser, bool beforePaintFields) {
  const AIArtStyleParserSuite* suite = sAIArtStyleParser;
  if (beforePaintFields)
    return {
        [suite, parser](int32_t* count) { return suite->CountPreEffects(parser, count); },
        [suite, parser](int32_t n, AIParserLiveEffect* effect) { return suite->GetNthPreEffect(parser, n, effect); },
        [suite, parser](int32_t n, AIParserLiveEffect effect) { return suite->InsertNthPreEffect(parser, n, effect); },
        [suite, parser](int32_t n) { return suite->RemovePreEffect(parser, n); },
    };
  return {
      [suite, parser](int32_t* count) { return suite->CountPostEffects(parser, count); },
      [suite, parser](int32_t n, AIParserLiveEffect* effect) { return suite->GetNthPostEffect(parser, n, effect); },
      [suite, parser](int32_t n, AIParserLiveEffect effect) { return suite->InsertNthPostEffect(parser, n, effect); },
      [suite, parser](int32_t n) { return suite->RemovePostEffect(parser, n); },
  };
}

void ApplyEffectList(const std::vector<Effect>& effects, const EffectSlots& slots, bool prune) {
  int32_t count = 0;
  // A list that can't be counted is treated as empty, so adds are appended and other modes find no
  // target.
  if (slots.count(&count) != kNoErr) count = 0;
  EffectPlaces places;
  for (int32_t i = 0; i < count; ++i) places.push_back({i, false});
  for (const Effect& effect : effects) {
    const int32_t place = effect.effectIndexSet ? CurrentPlace(places, effect.effectIndex) : kNoEffectPlace;
    ApplyOne(effect, slots, place, places);
  }
  if (!prune) return;
  // Goes from the back because a removal shifts what follows: with 1 and 3 to go, 3 leaves first
  // and place 1 still means the same effect.
  for (int32_t i = static_cast<int32_t>(places.size()) - 1; i >= 0; --i) {
    AIParserLiveEffect effect = nullptr;
    if (!places[i].addressed && slots.get(i, &effect) == kNoErr) slots.remove(i);
  }
}
