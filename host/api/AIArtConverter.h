// Converting art into the art its appearance draws.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AIArtConverterSuite {
  // Puts copies of styled art (from the art style suite's GetStyledArt) in the place of the art
  // it was made from, and disposes that art; the styled art itself stays detached.
  // kInvalidHandleErr for art that is not styled art of an open document, or whose source is no
  // longer live; kArtLockedErr when the source is not editable.
  AIErr (*ReplaceArtWithStyledArt)(AIArtHandle styledArt);
};

extern const AIArtConverterSuite* sAIArtConverter;
