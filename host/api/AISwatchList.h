// The current document's swatches: named colours.
#pragma once

#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AISwatchOpaque;
using AISwatchRef = AISwatchOpaque*;

struct AISwatchListSuite {
  // The first swatch of the name, matched exactly (letter case included); kNotFoundErr when the
  // document has none, kNoDocumentErr without a current document.
  AIErr (*FindSwatchByName)(const ai::UnicodeString* name, AISwatchRef* swatch);
  // A swatch that paints nothing answers the colour kind none. kInvalidHandleErr for a handle
  // that is not a swatch of an open document.
  AIErr (*GetSwatchColor)(AISwatchRef swatch, AIColor* color);
};

extern const AISwatchListSuite* sAISwatchList;
