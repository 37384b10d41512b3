// Fitting text to its frames, or area-text frames to their stories, as the text request and the
// export ask for it: a request's JSON text in, the reply's JSON text out (event "text").
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "base/Reply.h"
#include "base/Request.h"

// What one fitted range must keep to: its font sizes and its number of lines (below 1: the lines
// it has), and whether it may only shrink.
struct FitLimits {
  double minFontSize = 0;
  double maxFontSize = 0;
  int32_t lines = -1;
  bool shrinkOnly = false;
};

// The request's "minFontSize", "maxFontSize" and "lines", read leniently; a "lines" beyond the
// 32-bit range throws the read error. The text request reads them before it replaces anything.
FitLimits ReadFitLimits(const nlohmann::json& request);

// Keys: "tagSearch" (empty: all art), "searchText", "regExFlag", "fittingMethod" ("fitToFrame",
// "shrinkToFrame" or "fitFrameToText"), "allText", "minFontSize", "maxFontSize", "lines" and
// "mode" (0 to 5, with a search text). Only area text whose frame does not grow with its text and
// text on a path are fitted. The reply carries "tagSearch" and, when something failed, the last
// "error"; what fitted before and after a failure stays fitted. Throws the JSON library's errors
// for a request that is not JSON or a "uid" or "tagSearch" that is not text.
Reply FitText(const Request& request);
