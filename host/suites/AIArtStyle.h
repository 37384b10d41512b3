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
  // The art as its appearance draws it, where that is other art than the object itself: for a
  // text frame a new detached group of the document holding the outlines of the glyphs it shows
  // (invisible to art queries; the art converter suite puts it in place). Null with kNoErr for
  // other art, whose appearance is its own paint, and for a frame that shows no glyph.
  AIErr (*GetStyledArt)(AIArtHandle art, AIArtHandle* styledArt);
};

extern const AIArtStyleSuite* sAIArtStyle;
