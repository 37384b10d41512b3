#include "RunFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

RunFolder::RunFolder() {
  std::string pattern = (fs::temp_directory_path() / "tolv-host-XXXXXX").string();
  // An interruption between the making and the listing would leave the folder behind.
  const io::InterruptionsHeld held;
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("can't make a temporary folder in " + pattern);
  path_ = pattern;
  listed_ = std::make_unique<io::RemovedOnInterrupt>(path_);
}

// The folder stays listed until it is gone: an interruption during the removal finishes it.
RunFolder::~RunFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace host
