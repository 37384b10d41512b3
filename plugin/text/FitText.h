// Fitting text to its frames, or area-text frames to their stories, as the text request and the
// export ask for it: a request's JSON text in, the reply's JSON text out (event "text").
#pragma once

#include "base/Reply.h"
#include "base/Request.h"

// Keys: "tagSearch" (empty: all art), "searchText", "regExFlag", "fittingMethod" ("fitToFrame",
// "shrinkToFrame" or "fitFrameToText"), "allText", "minFontSize", "maxFontSize", "lines" and
// "mode" (0 to 5, with a search text). Only area text whose frame does not grow with its text and
// text on a path are fitted. The reply carries "tagSearch" and, when something failed, the last
// "error"; what fitted before and after a failure stays fitted. Throws the JSON library's errors
// for a request that is not JSON or a "uid" or "tagSearch" that is not text.
Reply FitText(const Request& request);
