// Search and replace inside a style parser: paint fields that match a pattern are edited, and a
// list of effects before or after the paint fields that holds every searched effect is swapped.
#pragma once

#include <vector>

#include "AIArtStyleParser.h"
#include "Effect.h"
#include "GStyle.h"
#include "PField.h"

// Edits every paint field that `search` matches with `replacement` (whose effects, when it has
// any, leave only the effects they address). False, nothing changed, when either record gives
// nothing; true otherwise, also when nothing matched. `edited`, when given, tells whether any
// paint field matched.
bool ReplaceGstyle(const PField& search, const PField& replacement, AIStyleParser parser, bool* edited = nullptr);
// The effects before the paint fields, and then those after them, become `replacement` when
// they hold every effect name of `search`; true when a list was swapped.
bool ReplaceParserEffects(const std::vector<Effect>& search, const std::vector<Effect>& replacement,
                          AIStyleParser parser);

// Whether the art's appearance is one fill and one stroke (either order), each of a known kind
// with a colour, not both "None". False when the style can't be read.
bool HasFillOrStroke(AIArtHandle art);
// For each art, in order and each object once: the art itself, or, when one of its parents is
// among the candidates, the highest parent below or at that candidate whose appearance passes
// HasFillOrStroke (the art itself when none passed on the way up).
std::vector<AIArtHandle> FindStyled(const std::vector<AIArtHandle>& candidates, const std::vector<AIArtHandle>& arts);

// Gives each stroke of the art that has no stroke effect, and whose paint field in the record (of
// as many paint fields as the art's appearance) is a stroke with an alignment, an "Adobe Stroke
// Offset" effect with new parameters the record's stroke fills; nothing when the counts differ.
void UpdateStrokeEffects(AIArtHandle art, const GStyle& style);
// Gives each stroke of the art whose parameters hold an alignment but whose effect is another
// the "Adobe Stroke Offset" effect, with the same parameters.
void UpdateStrokeEffects(AIArtHandle art);
