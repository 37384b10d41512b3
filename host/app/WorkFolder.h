// A scenario's work folder: a fresh temporary folder, filled with copies of the scenario's files,
// that is the working folder while the scenario runs, so that requests can open, save, copy and
// delete real files by relative paths without touching the sources.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "io/InterruptCleanup.h"

namespace host {

class WorkFolder {
 public:
  // Copies each source (relative to `sourceFolder`) to its name in the new folder, making the
  // folders the name holds, and changes into it. Throws std::runtime_error when a step fails.
  WorkFolder(const std::filesystem::path& sourceFolder, const std::map<std::string, std::string>& files);
  // Goes back to the working folder from before and removes the folder with all it holds.
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  std::unique_ptr<io::RemovedOnInterrupt> listed_;
};

}  // namespace host
