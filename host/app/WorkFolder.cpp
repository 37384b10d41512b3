/*
 * Makes a uniquely named temporary folder, copies the files into it and makes it the process's
 * working folder until the destructor runs.
 */
#include "WorkFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "tolv-scenario-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("can't make a work folder in " + pattern);
  return pattern;
}

}  // namespace

WorkFolder::WorkFolder(const fs::path& sourceFolder, const std::map<std::string, std::string>& files)
    : previous_(fs::current_path()), folder_(MakeTemporaryFolder()) {
  listed_ = std::make_unique<io::RemovedOnInterrupt>(folder_.string());
  try {
    for (const auto& [name, source] : files) {
      const fs::path target = folder_ / name;
      fs::create_directories(target.parent_path());
      fs::copy_file(sourceFolder / source, target);
    }
    // Comes last: a relative sourceFolder is resolved against the working folder while copying.
    fs::current_path(folder_);
  } catch (const fs::filesystem_error& error) {
    // The destructor doesn't run when the constructor throws, so the folder is removed here.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    throw std::runtime_error(std::string("work folder: ") + error.what());
  }
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(folder_, ignored);
}

}  // namespace host
