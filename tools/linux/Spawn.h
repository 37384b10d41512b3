#pragma once
#include <string>
#include <vector>

#include "System.h"

namespace zelvo {

// Starts a program with posix_spawn, its standard input from /dev/null and both outputs on pipes:
// a second thread drains standard error while this one reads standard output, then the child is
// reaped. A program named without a slash is looked up on PATH when `searchPath` is set. A child
// killed by a signal gets the shell's status, 128 plus the signal.
HelperOutput SpawnAndDrain(const std::string& program, const std::vector<std::string>& arguments, bool searchPath);

}  // namespace zelvo
