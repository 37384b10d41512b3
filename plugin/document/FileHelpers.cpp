#include "FileHelpers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "Platform.h"
#include "UnicodeString.h"
#include "art/UnicodeText.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPluginBundleIdentifier = "com.zelvo.aip";
// Request paths are platform paths; links in them are kept as written.
constexpr bool kNativeText = true;
constexpr bool kKeepLinkText = false;

// The root and first component of a full path ("/Users" of "/Users/me/x").
fs::path TopLevelFolder(const fs::path& full) {
  const fs::path relative = full.relative_path();
  return relative.empty() ? full.root_path() : full.root_path() / *relative.begin();
}

// True when the status of the path could be read and names something.
bool Present(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !error && fs::exists(status);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

bool CreateNewDirectory(const std::string& path, ai::FilePath& out) {
  try {
    // Decoding throws for a text that is not UTF-8, which names no folder either. A lone "~" is
    // the home folder written short, never meant as a folder of that name in the working folder.
    if (ToUtf32(path).empty() || path == "~" || HoldsNul(path)) return false;
    const ai::FilePath made(ai::UnicodeString(path), kNativeText, kKeepLinkText);
    const fs::path full(made.GetFullPath().as_UTF8());
    if (!ai::FilePath(ai::UnicodeString(TopLevelFolder(full).string()), kNativeText, kKeepLinkText).Exists(false))
      return false;
    // Made one folder at a time from the one above it, so that no link planted on the way in a
    // shared folder leads the folders somewhere else.
    if (!MakeFolders(full.string()).valid()) return false;
    out = made;
    return made.Exists(false);
  } catch (const std::exception&) {
    return false;
  }
}

std::string AddNameToPath(const std::string& folder, const std::string& name) {
  const ai::FilePath path(ai::UnicodeString(folder), kNativeText, kKeepLinkText);
  return (fs::path(path.GetFullPath().as_UTF8()) / name).string();
}

std::string StringPathExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot + 1 == path.size()) return "";
  std::string extension = path.substr(dot + 1);
  if (extension.find_first_of("/\\") != std::string::npos) return "";
  return extension;
}

bool FileExists(const std::string& path) {
  if (path.empty() || HoldsNul(path)) return false;
  return ai::FilePath(ai::UnicodeString(path), kNativeText, kKeepLinkText).Exists(false);
}

bool NameFitsItsFolder(const std::string& path) {
  if (HoldsNul(path)) return false;
  const fs::path full(path);
  // A folder not made yet will stand on the volume of the nearest folder above it ("" is the working
  // folder). -1 for a file system without a limit, and for a folder that can't be asked: the write
  // then answers for itself.
  long longest = -1;
  for (fs::path folder = full.parent_path();; folder = folder.parent_path()) {
    longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (longest >= 0 || errno != ENOENT || folder.empty() || folder == folder.parent_path()) break;
  }
  return longest < 0 || full.filename().native().size() <= static_cast<size_t>(longest);
}

bool RemoveFile(const std::string& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  return fs::remove(path, error) && !error;
}

std::error_code WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode) {
  if (HoldsNul(path)) return std::make_error_code(std::errc::invalid_argument);
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (file < 0) return LastError();
  std::error_code error;
  while (!bytes.empty() && !error) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    else if (written < 0 && errno != EINTR) error = LastError();
  }
  if (!error && ::fsync(file) != 0) error = LastError();
  if (::close(file) != 0 && !error) error = LastError();
  return error;
}

bool GetPluginPath(SPPluginRef self, std::string& out) {
  const std::string path = sdk::platform::BundlePath(self, kPluginBundleIdentifier);
  if (path.empty()) return false;
  out = path;
  return true;
}

bool GetPluginPathName(SPPluginRef self, std::string& folder, std::string& name) {
  std::string bundle;
  if (!GetPluginPath(self, bundle) || HoldsNul(bundle) || !Present(bundle)) return false;
  try {
    const fs::path path(bundle);
    name = path.filename().string();
    if (name.empty()) return false;
    const fs::path holder = fs::path(path).remove_filename();
    if (!Present(holder)) return false;
    folder = holder.string();
    return !folder.empty();
  } catch (const std::exception&) {
    return false;
  }
}

bool GetUserDir(std::string& out) {
  const std::string home = sdk::platform::HomeFolder();
  if (home.empty()) return false;
  out = home;
  return true;
}

bool UserPathToAbsPath(const std::string& path, std::string& out) {
  if (!path.starts_with("~/")) return false;
  std::string home;
  if (!GetUserDir(home)) return false;
  if (home.ends_with('/')) home.pop_back();
  out = home + path.substr(1);
  return true;
}
