#pragma once
#include <string>
#include <string_view>

namespace zelvo {

// The lines of a helper's report that begin with "/" (the absolute paths it lists), untrimmed and
// joined with "\n". Every line terminator counts: LF, CR, CR LF, NEL, LS and PS.
std::string ZelvoTargetLines(std::string_view text);

// The text without white space and line breaks at either end.
std::string TrimmedText(std::string_view text);

}  // namespace zelvo
