#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "System.h"

namespace zelvo {

// Of each output, the last this many bytes are kept (a helper that writes without end must not
// grow the tool without end); what is cut before them is marked.
inline constexpr std::size_t kKeptOutputBytes = std::size_t{1} << 20;
// A helper still running after this long is stopped.
inline constexpr std::chrono::milliseconds kHelperTimeLimit = std::chrono::minutes(10);

// Starts a program with posix_spawn, its standard input from /dev/null and both outputs on pipes,
// and reads both outputs until the program exits (not until the pipes close: a child the program
// left behind may hold them), or kills it at the time limit (timedOut set). A program named
// without a slash is looked up on PATH when `searchPath` is set. A child killed by a signal gets
// the shell's status, 128 plus the signal.
HelperOutput SpawnAndDrain(const std::string& program, const std::vector<std::string>& arguments, bool searchPath,
                           std::chrono::milliseconds timeLimit = kHelperTimeLimit);

}  // namespace zelvo
