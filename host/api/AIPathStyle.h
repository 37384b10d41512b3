// The simple paint of paths and compound paths: fill and stroke switched on or off, their
// colours, the stroke width and the fill rule.
#pragma once

#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// Called by a colour walk for each colour it meets.
using AIColorWalker = void (*)(AIColor* color, void* userData, AIErr* result, bool* changed);

struct AIPathStyle {
  bool fillOn = false;
  AIColor fillColor;
  bool strokeOn = false;
  AIColor strokeColor;
  AIReal strokeWidth = 1;
  bool evenOdd = false;

  friend bool operator==(const AIPathStyle&, const AIPathStyle&) = default;
};

// kInvalidHandleErr for a handle that is not live art; kBadParameterErr for art without a path
// style (anything but paths and compound paths) and for a style the host can't paint: a colour
// of a kind it has no data for, a value outside 0 to 1, a negative or non-finite stroke width.
struct AIPathStyleSuite {
  AIErr (*GetPathStyle)(AIArtHandle art, AIPathStyle* style);
  // kArtLockedErr for art that can't be edited.
  AIErr (*SetPathStyle)(AIArtHandle art, const AIPathStyle* style);
  // Writes the colour into the style, not yet onto the art, as its stroke (stroke true) or its
  // fill, switching that paint on; the art is the object the style is meant for.
  AIErr (*SetPathStyleColor)(AIArtHandle art, AIPathStyle* style, const AIColor* color, bool stroke);
  // Visits every colour the art and the art below it paints with (null art: the whole current
  // document, symbol definitions included): the fills and strokes of paths, compound paths and
  // groups and the character fill and stroke of text, paint "none" left out; of an appearance
  // every paint field and the colours its effect and stroke parameters hold as fill and stroke
  // style entries. The walker may change the colour and say so in its `changed`, or end the walk
  // with a non-zero `result`, which the walk answers. A changed colour the
  // document can't hold ends the walk with kBadParameterErr; what was written stays, and undo
  // takes it back with the request. `changed` (may be null) tells whether any colour changed.
  // No `flags` change the walk in the stand-in.
  AIErr (*WalkColors)(AIArtHandle art, AIColorWalker walker, void* userData, int32_t flags, bool* changed);

  // The styles-file import: opens the native document file at the full path (as an
  // ai::FilePath holds it) as a library of styles and symbols. The library is never the current
  // document and no suite changes it; the same file opened again gives the same library.
  // kNotFoundErr for a path that is not a file, kBadParameterErr for a file that is not a
  // native document.
  AIErr (*ImportStyles)(const ai::UnicodeString* file, AIDocumentHandle* library);

  // The paint of the art's focused fill and focused stroke (the paint fields of each kind that
  // have the focus in its appearance, else the first of each), with the two flags: whether that
  // fill and that stroke are visible. A kind the art has no paint field of reads as off and
  // visible.
  AIErr (*GetFocusedPathStyle)(AIArtHandle art, AIPathStyle* style, bool* fillVisible, bool* strokeVisible);
  // Writes the paint back to those paint fields (a paint switched off keeps its field, which
  // paints nothing; one switched on that the art lacks is added, a fill first, a stroke last)
  // and the flags to their visibility. Errors as SetPathStyle.
  AIErr (*SetFocusedPathStyle)(AIArtHandle art, const AIPathStyle* style, bool fillVisible, bool strokeVisible);
};

extern const AIPathStyleSuite* sAIPathStyle;
