#pragma once
// Running a helper and turning its outcome into a status and a message for the user.
#include <string>
#include <vector>

#include "System.h"

namespace zelvo {

struct ZelvoCommandResult {
  int status = -1;  // -1 when the helper could not be started
  std::string output;
};

ZelvoCommandResult ZelvoRunTool(System& system, const std::string& executable,
                                const std::vector<std::string>& arguments);

// The message of a finished or failed run, as ZelvoRunTool gives it.
std::string HelperMessage(const HelperOutput& run, const std::string& executable);

// A helper's own words: both outputs decoded as UTF-8, joined when both say something.
std::string HelperWords(const HelperOutput& run);

// The bytes as UTF-8 text, each invalid sequence replaced by U+FFFD.
std::string DecodedUtf8(const std::string& bytes);

}  // namespace zelvo
