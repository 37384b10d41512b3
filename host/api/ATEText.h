// The text engine's frames, stories, text ranges and paragraph features. Text positions and
// lengths count UTF-16 code units. Stories, ranges and paragraph features are counted: a call
// that hands one out gives the caller a reference, which it gives back with Release. Frames are the text frame art itself and stay
// valid as long as that art does.
#pragma once

#include <cstdint>

#include "AITypes.h"
#include "SuiteIds.h"

struct ATETextFrameOpaque;
struct ATEStoryOpaque;
struct ATETextRangeOpaque;
struct ATEParaFeaturesOpaque;

namespace ATE {
using TextFrameRef = ATETextFrameOpaque*;
using StoryRef = ATEStoryOpaque*;
using TextRangeRef = ATETextRangeOpaque*;
using ParaFeaturesRef = ATEParaFeaturesOpaque*;

enum ComposerEngine : int32_t { kLatinCJKComposer = 0, kOptycaComposer = 1, kAdornmentComposer = 2 };
enum ParagraphDirection : int32_t { kLeftToRightParagraph = 0, kRightToLeftParagraph = 1 };
}  // namespace ATE

// A frame that is not live text frame art, and a released story or range, answer
// kInvalidHandleErr; a null out-argument kBadParameterErr.
struct ATETextFrameSuite {
  AIErr (*GetStory)(ATE::TextFrameRef frame, ATE::StoryRef* story);
  // The text the frame shows; with includeOverflow, also what overflows it. Until text layout
  // measures frames, the first frame of a thread shows the whole story, the others nothing.
  AIErr (*GetTextRange)(ATE::TextFrameRef frame, bool includeOverflow, ATE::TextRangeRef* range);
};

struct ATEStorySuite {
  AIErr (*AddRef)(ATE::StoryRef story);
  AIErr (*Release)(ATE::StoryRef story);
  // The story's frames in thread order, from 0; an index outside answers kBadParameterErr.
  AIErr (*CountFrames)(ATE::StoryRef story, int32_t* count);
  AIErr (*GetFrame)(ATE::StoryRef story, int32_t index, ATE::TextFrameRef* frame);
  // The whole text.
  AIErr (*GetTextRange)(ATE::StoryRef story, ATE::TextRangeRef* range);
};

struct ATETextRangeSuite {
  AIErr (*AddRef)(ATE::TextRangeRef range);
  AIErr (*Release)(ATE::TextRangeRef range);
  AIErr (*GetSize)(ATE::TextRangeRef range, int32_t* size);
  // Copies up to `capacity` code units from the start of the range; `copied` tells how many.
  AIErr (*GetContents)(ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* copied);
  // Sets the values the features assign, and only those, as local features of every paragraph
  // the range touches (an empty range: the paragraph it sits in). A paragraph ends after a
  // carriage return (U+000D).
  AIErr (*SetLocalParaFeatures)(ATE::TextRangeRef range, ATE::ParaFeaturesRef features);
};

// Paragraph features: a composer engine and a paragraph direction, each assigned or not. New
// features assign nothing. A released features object answers kInvalidHandleErr, a value
// outside its enumeration or a null out-argument kBadParameterErr.
struct ATEParaFeaturesSuite {
  // Hands out new features with one reference.
  AIErr (*New)(ATE::ParaFeaturesRef* features);
  AIErr (*AddRef)(ATE::ParaFeaturesRef features);
  AIErr (*Release)(ATE::ParaFeaturesRef features);
  AIErr (*SetComposerEngine)(ATE::ParaFeaturesRef features, ATE::ComposerEngine engine);
  AIErr (*SetParagraphDirection)(ATE::ParaFeaturesRef features, ATE::ParagraphDirection direction);
  // An unassigned value reads as not assigned with the value 0.
  AIErr (*GetComposerEngine)(ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ComposerEngine* engine);
  AIErr (*GetParagraphDirection)(ATE::ParaFeaturesRef features, bool* isAssigned,
                                 ATE::ParagraphDirection* direction);
};

extern const ATETextFrameSuite* sATETextFrame;
extern const ATEStorySuite* sATEStory;
extern const ATETextRangeSuite* sATETextRange;
extern const ATEParaFeaturesSuite* sATEParaFeatures;
