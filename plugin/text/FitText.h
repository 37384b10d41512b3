// Fitting text to its frames, or area-text frames to their stories, as the text request and the
// export ask for it: a request's JSON text in, the reply's JSON text out (event "text").
#pragma once

#include <cstdint>
#include <string>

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

// What a request asks the fitting, every key read strictly (a wrong type throws the JSON
// library's type error, a number beyond the 32-bit range for "lines" or "mode" IntegerOutOfRange):
// "tagSearch" (empty: all art), "searchText", "regExFlag", "fittingMethod" ("fitToFrame",
// "shrinkToFrame" or "fitFrameToText"), "allText", "minFontSize", "maxFontSize", "lines" and
// "mode" (0 to 5, with a search text). The text request reads it before it replaces anything.
struct FitOrder {
  std::string tagSearch;
  std::string searchText;
  std::string method;
  bool allText = true;
  FitLimits limits;
  int32_t searchMode = 3;
  std::string regExFlags;
};
FitOrder ReadFitOrder(const nlohmann::json& request);

// Whether the text is one of the three fitting methods. Any other, "" too, is refused with
// kUnknownFittingMethod before anything changes.
bool IsFittingMethod(const std::string& method);
inline constexpr const char* kUnknownFittingMethod = "Unknown fitting method";

// Fits what the order names; an unknown method is answered at once, with nothing changed. Only
// area text whose frame does not grow with its text and text on a path are fitted. The reply
// (event "text", the request's "uid") carries "tagSearch" and, when something failed, the last
// "error"; what fitted before and after a failure stays fitted.
Reply FitText(const nlohmann::json& request, const FitOrder& order);
// The same for a request read whole first; throws the JSON library's errors for a request that is
// not JSON and as ReadFitOrder does.
Reply FitText(const Request& request);
