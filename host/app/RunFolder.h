// The temporary folder of one tolv-host run: made in the system's temporary folder, told to the
// plug-in as the system's, and removed with all it holds when the run ends, interrupted or not,
// so that an export stopped part-way leaves nothing behind.
#pragma once

#include <memory>
#include <string>

#include "io/InterruptCleanup.h"

namespace host {

class RunFolder {
 public:
  // Throws std::runtime_error when the folder can't be made.
  RunFolder();
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<io::RemovedOnInterrupt> listed_;
};

}  // namespace host
