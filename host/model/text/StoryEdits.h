// Changing a story's text as one undoable change that keeps its character runs and paragraphs
// in step: inserted characters take the look of the character before them (the first character's
// at the start) and a new paragraph that of the paragraph it splits from; removed characters drop
// out, and paragraphs joined by a removed carriage return keep the first one's features.
#pragma once

#include <string>

#include "Story.h"

namespace host {

// Replaces the code units [start, end) (clamped to the text) with the text.
void ReplaceStoryText(StoryObject& story, int32_t start, int32_t end, const std::u16string& text);

}  // namespace host
