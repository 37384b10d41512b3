// The lines a text frame shows, each as the range of its characters, in order.
#pragma once

#include <cstdint>

#include "ATEText.h"
#include "SuiteIds.h"

// A frame that is not live text frame art answers kInvalidHandleErr; an index outside the lines or
// a null out-argument kBadParameterErr.
struct ATETextLinesSuite {
  AIErr (*CountLines)(ATE::TextFrameRef frame, int32_t* count);
  // Hands out the line's range with one reference.
  AIErr (*GetLine)(ATE::TextFrameRef frame, int32_t index, ATE::TextRangeRef* line);
};

extern const ATETextLinesSuite* sATETextLines;
