// Local paragraph features of stories. A paragraph ends after a carriage return (U+000D), so a
// story has one paragraph more than it has carriage returns; an empty story has one.
#pragma once

#include "Story.h"
#include "model/Handles.h"

// Paragraph features handed to plug-ins, to be set on text ranges.
struct ParaFeaturesObject : ATEParaFeaturesOpaque, host::Counted<ParaFeaturesObject> {
  host::ParaFeatures features;
};

namespace host {

inline constexpr int32_t kComposerEngineCount = 3;
inline constexpr int32_t kParagraphDirectionCount = 2;

int32_t ParagraphCount(const std::u16string& text);
// The paragraph that holds the code unit at the position (the end of the text: the last one).
int32_t ParagraphAt(const std::u16string& text, int32_t position);

ParaFeatures LocalParaFeatures(const StoryObject& story, int32_t paragraph);

// Sets the values the features assign, and only those, on every paragraph that the code units
// [start, end) touch (an empty span: the paragraph it sits in), as one undoable change.
void SetLocalParaFeatures(StoryObject& story, int32_t start, int32_t end, const ParaFeatures& features);

}  // namespace host
