/*
 * Ties a temporary folder's life to one object. A failed creation leaves the path empty, and the
 * destructor and the file creation test for that before touching the disk.
 */
#include "PrivateTempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Platform.h"
#include "document/FileHelpers.h"

PrivateTempFolder::PrivateTempFolder() {
  const std::string base = sdk::platform::TemporaryFolder();
  if (base.empty()) return;
  std::string pattern = (std::filesystem::path(base) / "zelvoExport.XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder with mode 0700 under a fresh name.
  if (mkdtemp(name.data()) != nullptr) path_ = name.data();
}

PrivateTempFolder::~PrivateTempFolder() {
  if (path_.empty()) return;
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string PrivateTempFolder::NewEmptyFile(const std::string& name, mode_t mode) const {
  if (path_.empty()) return "";
  const std::string path = AddNameToPath(path_, name);
  // WriteNewFile creates exclusively, so a leftover file would make it fail.
  if (FileExists(path)) RemoveFile(path);
  return WriteNewFile(path, "", mode) ? "" : path;
}
