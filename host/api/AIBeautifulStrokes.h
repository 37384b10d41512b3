// Beautiful strokes: arrowheads and dash adjustment, kept in a dictionary of their own inside a
// stroke's parameter dictionary (the style parser's GetStrokeParams).
#pragma once

#include "AIDictionary.h"
#include "AISymbol.h"
#include "AITypes.h"
#include "SuiteIds.h"

// Arrowhead placement: 0 the tip at the path's end, 1 the attachment point, 2 the truncation
// point.
struct AIBeautifulStrokesSuite {
  // The parameters inside the stroke parameters (released by the caller); null with no error
  // when there are none.
  AIErr (*GetParams)(AIDictionaryRef strokeParams, AIDictionaryRef* params);
  // New empty parameters stored inside the stroke parameters (released by the caller).
  AIErr (*CreateParams)(AIDictionaryRef strokeParams, AIDictionaryRef* params);
  // Arrowheads are symbols of the current document (null: none at that end). Outputs may be null;
  // values the parameters don't hold are left as the caller preset them.
  AIErr (*GetArrowheadOptions)(AIDictionaryRef params, AISymbolHandle* begin, AISymbolHandle* end, AIReal* beginScale,
                               AIReal* endScale, int32_t* placement);
  // A null pointer leaves that end's arrowhead as it is; a pointer to a null handle removes it.
  // A scale of the largest finite double and a placement of -1 leave theirs as they are.
  // kBadParameterErr for a symbol that is not one of the current document's, or a placement
  // outside -1 to 2.
  AIErr (*SetArrowheadOptions)(AIDictionaryRef params, const AISymbolHandle* begin, const AISymbolHandle* end,
                               AIReal beginScale, AIReal endScale, int32_t placement);
  // False when the parameters hold no switch.
  AIErr (*GetDashAdjustment)(AIDictionaryRef params, bool* adjust);
  AIErr (*SetDashAdjustment)(AIDictionaryRef params, bool adjust);
};

extern const AIBeautifulStrokesSuite* sAIBeautifulStrokes;
