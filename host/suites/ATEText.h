// The text engine's frames, stories and text ranges. Text positions and lengths count UTF-16
// code units. Stories and ranges are counted: a call that hands one out gives the caller a
// reference, which it gives back with Release. Frames are the text frame art itself and stay
// valid as long as that art does.
#pragma once

#include <cstdint>

#include "SuiteIds.h"
#include "sdk/AITypes.h"

struct TextFrameObject;
struct StoryObject;
struct TextRangeObject;

namespace ATE {
using TextFrameRef = TextFrameObject*;
using StoryRef = StoryObject*;
using TextRangeRef = TextRangeObject*;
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
};

extern const ATETextFrameSuite* sATETextFrame;
extern const ATEStorySuite* sATEStory;
extern const ATETextRangeSuite* sATETextRange;
