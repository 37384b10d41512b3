// Editing a story's text. Every edit is one undoable change that keeps the character runs and
// paragraphs in step: inserted characters take the look of the character before them (the first
// character's at the start) and a new paragraph that of the paragraph it splits from; removed
// characters drop out, and paragraphs joined by a removed carriage return keep the first one's
// features. The story's live ranges move along, as the text engine's ranges do.
#pragma once

#include <cstdint>
#include <string>

#include "Story.h"

namespace host {

// A range over [start, end) of the story, listed with it.
Ref<TextRangeObject> NewRange(StoryObject& story, int32_t start, int32_t end);

// Replaces the code units [start, end) (clamped to the text) with `text`. A range position before
// the span stays; one after it moves with the text after it; a range end at an insertion point
// grows over the inserted units, a range start there stays before them.
void ReplaceStoryText(StoryObject& story, int32_t start, int32_t end, const std::u16string& text);

// Inserts a copy of the source's code units [start, end) (clamped) at the position, with their
// look: their character runs, and the local features and style of the source paragraph each new
// paragraph comes from (the paragraph it lands in too, when it lands at that paragraph's start).
// Ranges move as for ReplaceStoryText. The source may be the story itself.
void InsertStoryCopy(StoryObject& story, int32_t at, const StoryObject& source, int32_t start, int32_t end);

}  // namespace host
