// The formatting that find and replace gives the text it changes: text features, and which local
// overrides are cleared before they are applied.
#pragma once

#include "styles/TextFeatures.h"

struct TextFormatting {
  TextFeatures features;  // only its set features are applied
  bool clearOverridesChar = false;
  bool clearOverridesPara = false;
  bool clearOverridesOfWholeParagraph = false;
};

// Clears the local overrides asked for (wholeParagraph: both kinds, in every paragraph the range
// touches; clearPara: the paragraph features of those paragraphs; clearChar: the range's
// character features), then applies the set features. False, with what was done kept, when the
// paragraphs can't be walked or the text engine refuses.
bool FormatTextRange(ATE::ITextRange& range, const TextFeatures& features, bool clearChar, bool clearPara,
                     bool wholeParagraph);
