// What the installer tools read from outside: a helper's outputs (its message, path lines and
// trimmed report) and the answers to an alert on standard input. The input's first half stands for
// standard output, the rest for standard error.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "HelperRun.h"
#include "StreamAlerts.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const zelvo::HelperOutput run{true, {}, 1, input.substr(0, size / 2), input.substr(size / 2)};
  zelvo::HelperMessage(run, "/Tool");

  const std::string targets = zelvo::ZelvoTargetLines(input);
  std::istringstream lines(targets);
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with('/')) std::abort();  // only path lines are kept
  zelvo::TrimmedText(input);

  std::istringstream answers(input);
  std::ostringstream screen;
  const zelvo::Alert alert{zelvo::AlertStyle::Warning, "Title", "Text", {"Retry", "Install Non-Admin", "Cancel"}};
  if (zelvo::AskOnStreams(alert, answers, screen) >= alert.buttons.size()) std::abort();
  return 0;
}
