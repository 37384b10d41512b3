// The text of text frame art through the text engine: the range of a frame's whole story or of
// the frame alone, and a range's text. Failures of the text engine give false, never an
// exception.
#pragma once

#include <string>

#include "AITypes.h"
#include "TextEngine.h"

// The range of the whole story of a text frame (all its threaded frames), and the story's key:
// the art key of its first frame's art, so that every frame of a story gives the same key.
// False, with both left as they were, for art that is not a text frame or on a host error.
bool ArtToTextRange(AIArtHandle art, ATE::ITextRange& range, int& storyKey);

// The range the frame shows, with what overflows it. False, with the range left as it was, for
// art that is not a text frame or on a host error.
bool FrameArtToTextRange(AIArtHandle art, ATE::ITextRange& range);

// The range's text as UTF-32; false, with the text left as it was, on a host error.
bool TextRangeToUnicode(const ATE::ITextRange& range, std::u32string& text);
