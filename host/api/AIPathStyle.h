// The simple paint of paths and compound paths: fill and stroke switched on or off, their
// colours, the stroke width and the fill rule.
#pragma once

#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"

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
};

extern const AIPathStyleSuite* sAIPathStyle;
