// Whether text fits its frames: the host's bounds query answers 'INVB' for a character that
// layout placed in no frame.
#pragma once

#include "AITypes.h"
#include "TextEngine.h"

// Whether the story's character at the range's last position of the story is overset: the
// range is cloned and moved to story positions (size - 1, size), size being the range's length,
// so that a whole-story range tests its last character. False for an empty range or a bounds
// query that fails otherwise; the flag is then untouched. Text-engine exceptions pass.
bool CheckTextRangeForOverset(const ATE::ITextRange& range, bool& overset);

// The same test on the whole story of a text frame art; false for other art and an empty story.
bool CheckTextForOverset(AIArtHandle art, bool& overset);

// Whether the story's first character is laid out, wherever the range starts; false for an empty
// range or a failed query.
bool StartOfParagraphIsVisible(const ATE::ITextRange& range, bool& visible);
