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
inline constexpr int32_t kJustificationCount = 7;

int32_t ParagraphCount(const std::u16string& text);
// The paragraph that holds the code unit at the position (the end of the text: the last one).
int32_t ParagraphAt(const std::u16string& text, int32_t position);
// The paragraphs that the code units [start, end) touch (an empty span: the one it sits in).
std::pair<int32_t, int32_t> ParagraphsOf(const std::u16string& text, int32_t start, int32_t end);
// Where the paragraph starts and ends, its carriage return included.
std::pair<int32_t, int32_t> ParagraphSpan(const std::u16string& text, int32_t paragraph);

// `over`'s assigned values over those of `under`; the values both assign alike.
ParaFeatures Overlay(const ParaFeatures& under, const ParaFeatures& over);
ParaFeatures Common(const ParaFeatures& a, const ParaFeatures& b);

ParaFeatures LocalParaFeatures(const StoryObject& story, int32_t paragraph);
// The local features over those of the paragraph's named style.
ParaFeatures EffectiveParaFeatures(const StoryObject& story, int32_t paragraph);
std::u16string ParagraphStyleOf(const StoryObject& story, int32_t paragraph);

// The values that all paragraphs [start, end) touches share, local or effective.
ParaFeatures UniqueParaFeatures(const StoryObject& story, int32_t start, int32_t end, bool localOnly);

// Each of these changes every paragraph that the code units [start, end) touch, as one
// undoable change: sets the values the features assign, and only those; clears every local value;
// gives the named style (which the document must have).
void SetLocalParaFeatures(StoryObject& story, int32_t start, int32_t end, const ParaFeatures& features);
void ClearLocalParaFeatures(StoryObject& story, int32_t start, int32_t end);
void SetParagraphStyle(StoryObject& story, int32_t start, int32_t end, const std::u16string& name);

}  // namespace host
