// The runs of a text range: the stretches of its characters that share their character features,
// local ones and named style alike, in order, each as the range of its characters.
#pragma once

#include <cstdint>

#include "ATEText.h"
#include "SuiteIds.h"

// A released range answers kInvalidHandleErr; an index outside the runs or a null out-argument
// kBadParameterErr. An empty range has no runs.
struct ATETextRunsSuite {
  AIErr (*CountRuns)(ATE::TextRangeRef range, int32_t* count);
  // Hands out the run's range, cut to the range, with one reference.
  AIErr (*GetRun)(ATE::TextRangeRef range, int32_t index, ATE::TextRangeRef* run);
};

extern const ATETextRunsSuite* sATETextRuns;
