// Art styles: what art paints, as values (equal unnamed styles are one handle), and the current
// document's named art styles (graphic styles), in list order.
#pragma once

#include "AIPathStyle.h"
#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIArtStyleOpaque;
using AIArtStyleHandle = AIArtStyleOpaque*;

// kNoDocumentErr without a current document.
struct AIArtStyleSuite {
  AIErr (*CountNamedArtStyles)(int32_t* count);
  // kBadParameterErr for an index outside the count.
  AIErr (*GetNthNamedArtStyle)(int32_t index, AIArtStyleHandle* style);
  // isDefault: the style is the document's basic style. kInvalidHandleErr for a handle that is
  // not a named style of an open document.
  AIErr (*GetArtStyleName)(AIArtStyleHandle style, ai::UnicodeString* name, bool* isDefault);
  // The art's style, unnamed: what the art paints (a group its own paint, over what its
  // children paint; art that takes no paint paints nothing).
  AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
  // Paints the art as the style says; art that takes no paint (placed, raster, symbol, text)
  // takes none and answers no error.
  AIErr (*SetArtStyle)(AIArtHandle art, AIArtStyleHandle style);
  // The art as its appearance draws it, where that is other art than the object itself: for a
  // text frame a new detached group of the document holding the outlines of the glyphs it shows
  // (invisible to art queries; the art converter suite puts it in place). Null with kNoErr for
  // other art, whose appearance is its own paint, and for a frame that shows no glyph.
  AIErr (*GetStyledArt)(AIArtHandle art, AIArtHandle* styledArt);
  // Whether the art's style paints nothing of its own: a group without paint of its own (only
  // its children paint), a path without fill and stroke, art that takes no paint. False for art
  // that is not live.
  bool (*PaintsNothingOfItsOwn)(AIArtHandle art);

  // The current document's named style of the name (exact, letter case counts); kNotFoundErr
  // when there is none. No `options` change the lookup in the stand-in.
  AIErr (*GetArtStyleByName)(AIArtStyleHandle* style, const ai::UnicodeString* name, int32_t options);
  // A new named style, at the end of the list, that paints as the style; kNameInUseErr for an
  // empty or taken name. No `options` change it in the stand-in.
  AIErr (*CreateNamedArtStyle)(AIArtStyleHandle style, const ai::UnicodeString* name, int32_t options,
                               AIArtStyleHandle* named);
  // The named style paints from now on as the other style; art painted with it before keeps its
  // paint.
  AIErr (*RedefineNamedArtStyle)(AIArtStyleHandle named, AIArtStyleHandle style);
  // Takes the named style out of the document's list (undo brings it back). No `options` change
  // it in the stand-in.
  AIErr (*RemoveNamedArtStyle)(AIArtStyleHandle named, int32_t options);
  // A new unnamed style of the path style's paint: one fill field, one stroke field; the
  // stroke's parameters and the style's blend values when given (else none and a new blend).
  // kBadParameterErr for paint the host can't hold.
  AIErr (*CreateArtStyleFromPathStyle)(const AIPathStyle* paint, AIDictionaryRef strokeParams, AIDictionaryRef blend,
                                       AIArtStyleHandle* style);
};

extern const AIArtStyleSuite* sAIArtStyle;
