// Taking an art style apart into its effects, paint fields and blend, editing them, and making a
// new style.
#pragma once

#include <array>

#include "AIArtStyle.h"
#include "AIColor.h"
#include "AIFillStrokeStyles.h"
#include "AILiveEffect.h"
#include "AITypes.h"
#include "SuiteIds.h"

struct AIStyleParserOpaque;
struct AIPaintFieldOpaque;
struct AIBlendFieldOpaque;
struct AIParserEffectOpaque;
using AIStyleParser = AIStyleParserOpaque*;
using AIParserPaintField = AIPaintFieldOpaque*;
using AIParserBlendField = AIBlendFieldOpaque*;
using AIParserLiveEffect = AIParserEffectOpaque*;

// Eight reals the host keeps beside a fill or stroke exactly as given.
struct AIArtStylePaintData {
  std::array<AIReal, 8> values{};
};

// A parser holds its own copy of the parsed style: what is edited in it reaches art only through
// a new style (CreateNewStyle). Paint fields and blend fields belong to their parser (inserted
// ones to the parser they were inserted into) and live as long as it. Dictionaries handed out
// are the parser's own and released by the caller; a dictionary handed in is copied.
// kInvalidHandleErr for parsers, fields and styles that are not live.
struct AIArtStyleParserSuite {
  AIErr (*NewParser)(AIStyleParser* parser);
  AIErr (*DisposeParser)(AIStyleParser parser);
  AIErr (*ParseStyle)(AIStyleParser parser, AIArtStyleHandle style);
  // Puts the second style's effects and paint fields after the parsed style's.
  AIErr (*MergeStyleIntoParser)(AIStyleParser parser, AIArtStyleHandle style);
  AIErr (*IsStyleParseable)(AIStyleParser parser, bool* parseable);
  AIErr (*RemoveAllEffects)(AIStyleParser parser);
  // A new unnamed style of the current document from the parser's fields.
  AIErr (*CreateNewStyle)(AIStyleParser parser, AIArtStyleHandle* style);

  AIErr (*CountPaintFields)(AIStyleParser parser, int32_t* count);
  AIErr (*GetNthPaintField)(AIStyleParser parser, int32_t index, AIParserPaintField* field);
  // A new paint field of no parser yet, for InsertNthPaintField.
  AIErr (*NewPaintFieldFill)(const AIFillStyle* fill, const AIArtStylePaintData* data, AIParserPaintField* field);
  AIErr (*NewPaintFieldStroke)(const AIStrokeStyle* stroke, const AIArtStylePaintData* data, AIParserPaintField* field);
  // Index -1 appends; kBadParameterErr for another index outside 0 to the count.
  AIErr (*InsertNthPaintField)(AIStyleParser parser, int32_t index, AIParserPaintField field);
  AIErr (*RemovePaintField)(AIStyleParser parser, AIParserPaintField field, bool deleteField);
  AIErr (*IsFill)(AIParserPaintField field, bool* fill);
  AIErr (*IsStroke)(AIParserPaintField field, bool* stroke);
  // Reading a fill from a stroke field or a stroke from a fill field: kBadParameterErr. The
  // paint data may be null.
  AIErr (*GetFill)(AIParserPaintField field, AIFillStyle* fill, AIArtStylePaintData* data);
  AIErr (*SetFill)(AIParserPaintField field, const AIFillStyle* fill, const AIArtStylePaintData* data);
  AIErr (*GetStroke)(AIParserPaintField field, AIStrokeStyle* stroke, AIArtStylePaintData* data);
  AIErr (*SetStroke)(AIParserPaintField field, const AIStrokeStyle* stroke, const AIArtStylePaintData* data);
  // A stroke's parameter dictionary (null when it has none) and the effect that draws it (null
  // for a plain stroke), handed back unchanged when the parameters are set. The dictionary is
  // borrowed: valid while the field lives, not released.
  AIErr (*GetStrokeParams)(AIParserPaintField field, AIDictionaryRef* params, AILiveEffectHandle* effect);
  AIErr (*SetStrokeParams)(AIParserPaintField field, AIDictionaryRef params, AILiveEffectHandle effect);
  AIErr (*GetEvenOdd)(AIParserPaintField field, bool* evenOdd);
  AIErr (*SetEvenOdd)(AIParserPaintField field, bool evenOdd);
  AIErr (*GetPaintFieldVisible)(AIParserPaintField field, bool* visible);
  AIErr (*SetPaintFieldVisible)(AIParserPaintField field, bool visible);

  // Blends: a paint field's, and the style's own blend field. Reading fills the caller's
  // dictionary with the blend values; setting takes the values of the caller's dictionary.
  AIErr (*GetPaintBlendDictionary)(AIParserPaintField field, AIDictionaryRef values);
  AIErr (*SetPaintBlendDictionary)(AIParserPaintField field, AIDictionaryRef values);
  AIErr (*GetPaintOpacitySwitch)(AIParserPaintField field, bool* on);
  AIErr (*SetPaintOpacitySwitch)(AIParserPaintField field, bool on);
  AIErr (*GetStyleBlendField)(AIStyleParser parser, AIParserBlendField* blend);
  AIErr (*GetBlendDictionary)(AIParserBlendField blend, AIDictionaryRef values);
  AIErr (*SetBlendDictionary)(AIParserBlendField blend, AIDictionaryRef values);
  AIErr (*GetBlendOpacitySwitch)(AIParserBlendField blend, bool* on);
  AIErr (*SetBlendOpacitySwitch)(AIParserBlendField blend, bool on);

  // A new style like the given one whose focus is on the field (a fill or a stroke of the
  // style at the field's place in this parser).
  AIErr (*EditPaintFieldFocus)(AIStyleParser parser, AIArtStyleHandle style, AIParserPaintField field,
                               AIArtStyleHandle* focused);

  // Live effects: those before the paint fields (pre), after them (post) and those of one paint
  // field. An effect handed out by GetNth... is the parser's view of that place and lives as long
  // as the parser; a new one (NewParserLiveEffect) belongs to no parser until inserted, and
  // inserting copies it. Index -1 inserts at the end; kBadParameterErr for another index outside
  // 0 to the count.
  AIErr (*CountPreEffects)(AIStyleParser parser, int32_t* count);
  AIErr (*CountPostEffects)(AIStyleParser parser, int32_t* count);
  AIErr (*GetNthPreEffect)(AIStyleParser parser, int32_t index, AIParserLiveEffect* effect);
  AIErr (*GetNthPostEffect)(AIStyleParser parser, int32_t index, AIParserLiveEffect* effect);
  AIErr (*InsertNthPreEffect)(AIStyleParser parser, int32_t index, AIParserLiveEffect effect);
  AIErr (*InsertNthPostEffect)(AIStyleParser parser, int32_t index, AIParserLiveEffect effect);
  AIErr (*RemovePreEffect)(AIStyleParser parser, int32_t index);
  AIErr (*RemovePostEffect)(AIStyleParser parser, int32_t index);
  AIErr (*CountEffectsOfPaintField)(AIParserPaintField field, int32_t* count);
  AIErr (*GetNthEffectOfPaintField)(AIParserPaintField field, int32_t index, AIParserLiveEffect* effect);
  AIErr (*InsertNthEffectOfPaintField)(AIParserPaintField field, int32_t index, AIParserLiveEffect effect);
  AIErr (*RemoveEffectOfPaintField)(AIParserPaintField field, int32_t index);
  // The name stays valid while the effect lives; the two version numbers are always 1 and 0.
  AIErr (*GetLiveEffectNameAndVersion)(AIParserLiveEffect effect, const char** name, int32_t* major, int32_t* minor);
  AIErr (*IsEffectVisible)(AIParserLiveEffect effect, bool* visible);
  AIErr (*SetEffectVisible)(AIParserLiveEffect effect, bool visible);
  // The effect's own parameter dictionary, borrowed: valid while the effect lives, not released.
  AIErr (*GetLiveEffectParams)(AIParserLiveEffect effect, AIDictionaryRef* params);
  // A new visible effect with a copy of the parameters; kBadParameterErr for an effect that is
  // not one of the application's.
  AIErr (*NewParserLiveEffect)(AILiveEffectHandle liveEffect, AIDictionaryRef params, AIParserLiveEffect* effect);
  // Where the art's contents draw among the paint fields.
  AIErr (*GetContentsPosition)(AIStyleParser parser, int32_t* position);
  // kBadParameterErr for a position outside 0 to the count of paint fields.
  AIErr (*SetContentsPosition)(AIStyleParser parser, int32_t position);
};
extern const AIArtStyleParserSuite* sAIArtStyleParser;
