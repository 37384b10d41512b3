// The current document's named art styles (graphic styles), in list order.
#pragma once

#include "SuiteIds.h"
#include "sdk/AITypes.h"
#include "sdk/UnicodeString.h"

struct ArtStyleObject;
using AIArtStyleHandle = ArtStyleObject*;

// kNoDocumentErr without a current document.
struct AIArtStyleSuite {
  AIErr (*CountNamedArtStyles)(int32_t* count);
  // kBadParameterErr for an index outside the count.
  AIErr (*GetNthNamedArtStyle)(int32_t index, AIArtStyleHandle* style);
  // isDefault: the style is the document's basic style. kInvalidHandleErr for a handle that is
  // not a named style of an open document.
  AIErr (*GetArtStyleName)(AIArtStyleHandle style, ai::UnicodeString* name, bool* isDefault);
  // The art's style, unnamed: what the art paints (art without paint of its own paints nothing).
  AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
  // Paints the art as the style says; art without paint of its own takes no paint and no error.
  AIErr (*SetArtStyle)(AIArtHandle art, AIArtStyleHandle style);
};

extern const AIArtStyleSuite* sAIArtStyle;
