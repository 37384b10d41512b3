// Files and folders the benchmarks write lie in the temporary folder under names of this process,
// so that runs side by side on one machine never read each other's half-written files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

inline std::filesystem::path TemporaryPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("tolv-bench-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace bench
