// The find and replace of the text request: text, regular expressions or template placeholders
// replaced in the text art a tag search finds, or whole stories replaced, deleted or formatted.
#pragma once

#include "base/Reply.h"
#include "base/Request.h"

// The error of a request that names neither art nor text; fitting the text afterwards drops it.
inline constexpr const char* kNoSearchStringError = "No search string and no search text found";

// Keys: "tagSearch" (empty: all art), "searchText", "replaceText" (absent: the search text),
// "mode" (0 live text, 1 to 3 template placeholders, 4 whole text, 5 only forgets templates),
// "textFeatures", "clearOverridesChar", "clearOverridesPara", "clearOverridesOfWholeParagraph"
// and "regExFlag". Line feeds in both texts stand for the paragraph breaks of the story. The reply
// (event "text") carries "tagSearch", and an "error" or the "warning" that a replacement left
// text overset. Throws the JSON library's errors for a request that is not JSON and for a key of
// another type than its own, before anything changes.
Reply FindReplaceText2(const Request& request);
