#include "FileHelpers.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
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
constexpr int kTemporaryNameAttempts = 100;
// Files made beside a target get a short name of their own, whatever the target's: a target whose
// name is as long as its file system takes is replaced through one all the same.
constexpr const char* kTemporaryStem = ".zelvo-";

bool HoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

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

// Makes a new file in the target's folder under a name not taken yet (the stem and a number):
// `make` creates it exclusively and answers file_exists when the name is taken. The created path,
// or empty with the error.
template <typename Make>
fs::path MakeBeside(const fs::path& target, Make make, std::error_code& error) {
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    fs::path candidate = fs::path(target).replace_filename(kTemporaryStem + std::to_string(attempt));
    error = make(candidate);
    if (!error) return candidate;
    // Any other failure than a taken name means the file was ours: a write that failed part-way
    // leaves nothing behind.
    if (error != std::errc::file_exists) {
      std::error_code ignored;
      fs::remove(candidate, ignored);
      return {};
    }
  }
  return {};
}

// The new file takes the permissions of the file it replaces, and its owner and group where this
// user may give them; a new target keeps those it was made with.
bool TakeOverAttributes(const fs::path& target, const fs::path& temporary) {
  struct stat replaced {};
  if (::stat(target.c_str(), &replaced) != 0) return errno == ENOENT;
  const bool owned = ::chown(temporary.c_str(), replaced.st_uid, replaced.st_gid) == 0 ||
                     ::chown(temporary.c_str(), static_cast<uid_t>(-1), replaced.st_gid) == 0;
  // Not owned: the file stays this user's, as any file it writes.
  static_cast<void>(owned);
  return ::chmod(temporary.c_str(), replaced.st_mode & 07777) == 0;
}

// Makes a new file beside the target and renames it over the target, so that the target is
// either wholly replaced or left as it was.
template <typename Make>
bool ReplaceThroughTemporary(const fs::path& target, Make make) {
  std::error_code error;
  const fs::path temporary = MakeBeside(target, make, error);
  if (temporary.empty()) return false;
  if (!TakeOverAttributes(target, temporary)) {
    fs::remove(temporary, error);
    return false;
  }
  fs::rename(temporary, target, error);
  if (!error) return true;
  fs::remove(temporary, error);
  return false;
}

// Holds back an interruption (SIGINT, SIGTERM) of this thread while it lives; one that came
// meanwhile is taken when it ends.
class InterruptionsHeld {
 public:
  InterruptionsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~InterruptionsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  InterruptionsHeld(const InterruptionsHeld&) = delete;
  InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

 private:
  sigset_t before_{};
};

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
    std::error_code error;
    fs::create_directories(full, error);
    if (error) return false;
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
  const fs::path folder = full.has_parent_path() ? full.parent_path() : fs::path(".");
  // -1 for a file system without a limit, and for a folder that can't be asked: the write then
  // answers for itself.
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest < 0 || full.filename().native().size() <= static_cast<size_t>(longest);
}

bool IsRegularFile(const std::string& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool RemoveFile(const std::string& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  return fs::remove(path, error) && !error;
}

bool FileCopy(const std::string& source, const std::string& destination) {
  if (HoldsNul(source) || HoldsNul(destination)) return false;
  std::error_code error;
  fs::copy_file(source, destination, error);
  return !error;
}

bool FileDirCopy(const std::string& source, const std::string& destination, bool overwrite) {
  if (HoldsNul(source) || HoldsNul(destination)) return false;
  std::error_code error;
  fs::copy(source, destination, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
  return !error;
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

namespace {

// Creates a file that must not exist yet, as WriteNewFile does, and has `fill` write it; then
// flushes it to the disk and closes it. The first step's error that failed.
std::error_code FillNewFile(const std::string& path, const FileFiller& fill, mode_t mode) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (descriptor < 0) return LastError();
  std::FILE* file = ::fdopen(descriptor, "w+b");
  if (file == nullptr) {
    const std::error_code error = LastError();
    ::close(descriptor);
    return error;
  }
  std::error_code error;
  if (!fill(file) || std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)
    error = std::make_error_code(std::errc::io_error);
  if (std::fclose(file) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

bool CanCreateFileBeside(const std::string& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  const fs::path probe = MakeBeside(
      path, [](const fs::path& candidate) { return WriteNewFile(candidate.string(), "", kOwnerOnly); }, error);
  return !probe.empty() && RemoveFile(probe.string());
}

bool ReplaceFileByCopy(const std::string& source, const std::string& destination) {
  if (HoldsNul(source) || HoldsNul(destination)) return false;
  // The copy is made beside the destination, outside any folder the host cleans up: an
  // interruption waits until it is renamed or removed, so that no partial copy is left there.
  const InterruptionsHeld held;
  return ReplaceThroughTemporary(destination, [&source](const fs::path& temporary) {
    // copy_file without options never overwrites: a name taken meanwhile answers file_exists.
    std::error_code error;
    fs::copy_file(source, temporary, error);
    return error;
  });
}

bool WriteFileAtomicallyWith(const std::string& path, const FileFiller& fill) {
  if (HoldsNul(path)) return false;
  return ReplaceThroughTemporary(
      path, [&fill](const fs::path& temporary) { return FillNewFile(temporary.string(), fill, kEveryone); });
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
