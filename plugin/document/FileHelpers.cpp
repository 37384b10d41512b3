#include "FileHelpers.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "Platform.h"
#include "UnicodeString.h"
#include "art/UnicodeText.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPluginBundleIdentifier = "com.zelvo.aip";
// Request paths are platform paths; links in them are kept as written.
constexpr bool kNativeText = true;
constexpr bool kKeepLinkText = false;
constexpr int kFreshNameAttempts = 100;
// Files made beside a target get a short name of their own, whatever the target's: a target whose
// name is as long as its file system takes is replaced through one all the same. Random digits
// follow the stem, so that no count of files left by writers killed part-way uses the names up
// and no other program can foresee one.
constexpr const char* kBesideStem = ".zelvo-";
constexpr size_t kRandomNameBytes = 6;
constexpr size_t kCopyBufferBytes = size_t{256} * 1024;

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

// The stem and twelve hexadecimal digits from the system's random source. Not from the host's
// random device: a run made repeatable by a seed would draw the same names every time.
std::optional<std::string> FreshName() {
  std::array<unsigned char, kRandomNameBytes> bytes{};
  if (::getentropy(bytes.data(), bytes.size()) != 0) return std::nullopt;
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string name = kBesideStem;
  for (const unsigned char byte : bytes) {
    name += kDigits[byte >> 4];
    name += kDigits[byte & 0xF];
  }
  return name;
}

// Has `fill` write the open file, then flushes it to the disk and closes it.
std::error_code FillAndClose(int descriptor, const FileFiller& fill) {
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

// Creates a file that must not exist yet (a link in its place counts as existing) and fills it.
// The first step's error that failed; a file made but not filled is removed, as only this call
// can have made it.
std::error_code FillNewFile(const fs::path& path, const FileFiller& fill, mode_t mode) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (descriptor < 0) return LastError();
  const std::error_code error = FillAndClose(descriptor, fill);
  if (error) ::unlink(path.c_str());
  return error;
}

// Makes and fills a new file in the target's folder under a fresh name; a name already taken, by
// a file, a link or a folder of anyone's, is left as it is and another drawn. The made path, or
// empty with the error.
fs::path FillBeside(const fs::path& target, const FileFiller& fill, mode_t mode, std::error_code& error) {
  for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
    const std::optional<std::string> name = FreshName();
    if (!name) {
      error = LastError();
      return {};
    }
    fs::path candidate = fs::path(target).replace_filename(*name);
    error = FillNewFile(candidate, fill, mode);
    if (error != std::errc::file_exists) return error ? fs::path() : candidate;
  }
  return {};
}

// The new file takes the permissions of the regular file it replaces (through a link, of the file
// the link points to), and its owner and group where this user may give them. In the place of
// anything else it keeps those it was made with: a folder's or a device's are no file's.
bool TakeOverAttributes(const fs::path& target, const fs::path& made) {
  struct stat replaced {};
  if (::stat(target.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) return true;
  const bool owned = ::chown(made.c_str(), replaced.st_uid, replaced.st_gid) == 0 ||
                     ::chown(made.c_str(), static_cast<uid_t>(-1), replaced.st_gid) == 0;
  // Not owned: the file stays this user's, as any file it writes.
  static_cast<void>(owned);
  return ::chmod(made.c_str(), replaced.st_mode & 07777) == 0;
}

// Makes a new file beside the target and renames it over the target, so that the target is
// either wholly replaced or left as it was. The rename puts the file in the place of whatever
// stands there but a folder: a link is replaced itself, and what it points to stays.
bool ReplaceThroughFileBeside(const fs::path& target, const FileFiller& fill, mode_t mode) {
  std::error_code error;
  const fs::path made = FillBeside(target, fill, mode, error);
  if (made.empty()) return false;
  if (TakeOverAttributes(target, made)) {
    fs::rename(made, target, error);
    if (!error) return true;
  }
  fs::remove(made, error);
  return false;
}

// Copies the open regular file into the file and gives it the source's permissions, as a copy
// keeps them.
bool CopyInto(int source, std::FILE* file) {
  struct stat status {};
  if (::fstat(source, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  std::vector<char> buffer(kCopyBufferBytes);
  for (;;) {
    const ssize_t count = ::read(source, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) break;
    if (std::fwrite(buffer.data(), 1, static_cast<size_t>(count), file) != static_cast<size_t>(count)) return false;
  }
  return ::fchmod(::fileno(file), status.st_mode & 07777) == 0;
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

bool CanReplaceFile(const std::string& path) {
  if (HoldsNul(path)) return false;
  std::error_code error;
  // A folder is the one thing a file can't be renamed over.
  if (fs::is_directory(fs::symlink_status(path, error))) return false;
  const fs::path probe = FillBeside(
      path, [](std::FILE*) { return true; }, kOwnerOnly, error);
  return !probe.empty() && RemoveFile(probe.string());
}

bool ReplaceFileByCopy(const std::string& source, const std::string& destination) {
  if (HoldsNul(source) || HoldsNul(destination)) return false;
  // Without waiting for a writer, should a FIFO stand there: CopyInto refuses all but a regular file.
  const int from = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (from < 0) return false;
  // The copy is made beside the destination, outside any folder the host cleans up: an
  // interruption waits until it is renamed or removed, so that no partial copy is left there.
  const InterruptionsHeld held;
  const bool replaced = ReplaceThroughFileBeside(
      destination, [from](std::FILE* file) { return CopyInto(from, file); }, kOwnerOnly);
  ::close(from);
  return replaced;
}

bool WriteFileAtomicallyWith(const std::string& path, const FileFiller& fill) {
  return !HoldsNul(path) && ReplaceThroughFileBeside(path, fill, kEveryone);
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
