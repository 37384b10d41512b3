// The current document's swatches: named colours, in list order.
#pragma once

#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AISwatchOpaque;
using AISwatchRef = AISwatchOpaque*;

// Calls without a current document answer kNoDocumentErr; a handle that is not a swatch of an open
// document kInvalidHandleErr (the name and colour of a swatch library's swatch can be read too,
// AISwatchLibraries.h); a null out-argument kBadParameterErr.
struct AISwatchListSuite {
  // The first swatch of the name, matched exactly (letter case included); kNotFoundErr when the
  // document has none.
  AIErr (*FindSwatchByName)(const ai::UnicodeString* name, AISwatchRef* swatch);
  // A swatch that paints nothing answers the colour kind none.
  AIErr (*GetSwatchColor)(AISwatchRef swatch, AIColor* color);
  AIErr (*CountSwatches)(int32_t* count);
  // kBadParameterErr for an index outside the list.
  AIErr (*GetNthSwatch)(int32_t index, AISwatchRef* swatch);
  // The first swatch of the colour, in list order; any tint of a custom colour finds the swatch
  // of that custom colour. kNotFoundErr when none has it.
  AIErr (*FindSwatchByColor)(const AIColor* color, AISwatchRef* swatch);
  // A new swatch without name that paints nothing, at the index; -1 (or past the end) appends.
  AIErr (*InsertNthSwatch)(int32_t index, AISwatchRef* swatch);
  // kBadParameterErr for a colour the swatch's document can't hold, and for the reserved swatches
  // "[None]" and "[Registration]", whose colours the host keeps.
  AIErr (*SetSwatchColor)(AISwatchRef swatch, const AIColor* color);
  AIErr (*GetSwatchName)(AISwatchRef swatch, ai::UnicodeString* name);
  // kNameInUseErr for an empty name or the name of another swatch; kBadParameterErr for the
  // reserved swatches "[None]" and "[Registration]", whose names the host keeps.
  AIErr (*SetSwatchName)(AISwatchRef swatch, const ai::UnicodeString* name);
  AIErr (*RemoveSwatch)(AISwatchRef swatch);
};

extern const AISwatchListSuite* sAISwatchList;
