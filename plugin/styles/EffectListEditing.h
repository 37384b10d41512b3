// Applying a request's list of live effects to one list of effects of a style parser (those of a
// paint field, or those before or after the paint fields). Each effect names the one it edits,
// replaces or removes by its place when the run began, however many effects earlier entries put
// in or took out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "AIArtStyleParser.h"
#include "Effect.h"

// The parser's operations on one effect list.
struct EffectSlots {
  std::function<AIErr(int32_t*)> count;
  std::function<AIErr(int32_t, AIParserLiveEffect*)> get;
  std::function<AIErr(int32_t, AIParserLiveEffect)> insert;  // -1 appends
  std::function<AIErr(int32_t)> remove;
};

EffectSlots PaintFieldEffectSlots(AIParserPaintField field);
EffectSlots StyleEffectSlots(AIStyleParser parser, bool beforePaintFields);

// "add" (or no mode) completes the effect from its defaults and puts it at its index, or last;
// "edit" merges it over the effect it names; "replace" puts it there unchanged; "remove" takes
// that effect out. With `prune` every effect that was there and no entry addressed goes too.
// Entries whose effect can't be read or made are passed over.
void ApplyEffectList(const std::vector<Effect>& effects, const EffectSlots& slots, bool prune);
