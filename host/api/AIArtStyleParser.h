// Taking an art style apart into paint fields and effects, editing them, and making a new style.
#pragma once

#include "AIArtStyle.h"
#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"

struct AIStyleParserOpaque;
struct AIPaintFieldOpaque;
using AIStyleParser = AIStyleParserOpaque*;
using AIParserPaintField = AIPaintFieldOpaque*;

struct AIFillStyle {
  AIColor color;
  bool overprint = false;
};

struct AIStrokeStyle {
  AIColor color;
  bool overprint = false;
  AIReal width = 0;
};

// The placement values of a paint field within the appearance; the stand-in keeps none.
struct AIArtStylePaintData {
  AIReal opacity = 0;
  AIReal offset = 0;
  AIReal scale = 0;
  AIReal angle = 0;
};

// The stand-in's styles paint one fill and one stroke and carry no effects, so a parsed style
// has a fill field then a stroke field. kInvalidHandleErr for parsers, fields and styles that
// are not live.
struct AIArtStyleParserSuite {
  AIErr (*NewParser)(AIStyleParser* parser);
  AIErr (*DisposeParser)(AIStyleParser parser);
  AIErr (*ParseStyle)(AIStyleParser parser, AIArtStyleHandle style);
  AIErr (*IsStyleParseable)(AIStyleParser parser, bool* parseable);
  AIErr (*RemoveAllEffects)(AIStyleParser parser);
  AIErr (*CountPaintFields)(AIStyleParser parser, int32_t* count);
  AIErr (*GetNthPaintField)(AIStyleParser parser, int32_t index, AIParserPaintField* field);
  AIErr (*RemovePaintField)(AIStyleParser parser, AIParserPaintField field, bool deleteField);
  AIErr (*IsFill)(AIParserPaintField field, bool* fill);
  AIErr (*SetFill)(AIParserPaintField field, const AIFillStyle* fill, const AIArtStylePaintData* data);
  AIErr (*SetStroke)(AIParserPaintField field, const AIStrokeStyle* stroke, const AIArtStylePaintData* data);
  // A new unnamed style of the current document from the parser's fields.
  AIErr (*CreateNewStyle)(AIStyleParser parser, AIArtStyleHandle* style);
};
extern const AIArtStyleParserSuite* sAIArtStyleParser;
