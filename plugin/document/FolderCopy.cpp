#include "FolderCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "FileBeside.h"
#include "InterruptionsHeld.h"
#include "OwnedDescriptor.h"

namespace {

namespace fs = std::filesystem;

// Folders keep their permissions and sticky bit; set-ID bits are no copy's.
constexpr mode_t kFolderBits = 01777;
// A folder being filled is this user's alone until it is complete.
constexpr mode_t kPrivateFolder = 0700;
constexpr size_t kLinkTextBytes = 4096;

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CopyContents(int from, int into);

bool CopyLink(int from, int into, const char* name) {
  std::array<char, kLinkTextBytes> text{};
  const ssize_t size = ::readlinkat(from, name, text.data(), text.size() - 1);
  return size >= 0 && static_cast<size_t>(size) < text.size() - 1 && ::symlinkat(text.data(), into, name) == 0;
}

bool CopySubfolder(int from, int into, const char* name, mode_t mode) {
  const OwnedDescriptor source(::openat(from, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!source.valid() || ::mkdirat(into, name, kPrivateFolder) != 0) return false;
  const OwnedDescriptor copy(::openat(into, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return copy.valid() && CopyContents(source.get(), copy.get()) && ::fchmod(copy.get(), mode & kFolderBits) == 0;
}

bool CopyRegularFile(int from, int into, const char* name) {
  const OwnedDescriptor source(::openat(from, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  return source.valid() && CopyBesideIn(source.get(), into, name);
}

// One entry of the folder `from` copied into the folder `into`; false for anything but a file, a
// folder or a link.
bool CopyEntry(int from, int into, const char* name) {
  struct stat status {};
  if (::fstatat(from, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(status.st_mode)) return CopyLink(from, into, name);
  if (S_ISDIR(status.st_mode)) return CopySubfolder(from, into, name, status.st_mode);
  if (S_ISREG(status.st_mode)) return CopyRegularFile(from, into, name);
  return false;
}

std::vector<std::string> EntryNames(int folder) {
  std::vector<std::string> names;
  DIR* listing = ::fdopendir(::dup(folder));
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  return names;
}

bool CopyContents(int from, int into) {
  for (const std::string& name : EntryNames(from))
    if (!CopyEntry(from, into, name.c_str())) return false;
  return true;
}

// Whether the folder, or one above it, is the source folder.
bool LiesWithin(const fs::path& folder, const struct stat& source) {
  std::error_code error;
  for (fs::path above = fs::weakly_canonical(folder, error); !error; above = above.parent_path()) {
    struct stat status {};
    if (::stat(above.c_str(), &status) == 0 && status.st_dev == source.st_dev && status.st_ino == source.st_ino)
      return true;
    if (above == above.parent_path()) break;
  }
  return false;
}

// The mode the finished copy takes: an empty folder's at the target keeps its own, a new one the
// source's. Nothing when anything else stands there.
std::optional<mode_t> FinishedMode(int folder, const std::string& name, const struct stat& source) {
  struct stat there {};
  if (::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? std::optional<mode_t>(source.st_mode & kFolderBits) : std::nullopt;
  if (!S_ISDIR(there.st_mode)) return std::nullopt;
  const OwnedDescriptor existing(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!existing.valid() || !EntryNames(existing.get()).empty()) return std::nullopt;
  return there.st_mode & 07777;
}

bool CopyFolder(const std::string& source, const std::string& target) {
  const OwnedDescriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  const fs::path full(target);
  const fs::path holder = full.has_parent_path() ? full.parent_path() : ".";
  const std::string name = full.filename().string();
  if (!from.valid() || ::fstat(from.get(), &status) != 0 || name.empty() || name == "." || name == ".." ||
      LiesWithin(holder, status))
    return false;
  const OwnedDescriptor folder(::open(holder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const std::optional<mode_t> mode = folder.valid() ? FinishedMode(folder.get(), name, status) : std::nullopt;
  if (!mode) return false;
  // No half-made copy is left beside the target by an interruption.
  const InterruptionsHeld held;
  const std::optional<std::string> staged = MakeUnderFreshName(
      [&](const std::string& drawn) { return ::mkdirat(folder.get(), drawn.c_str(), kPrivateFolder) == 0; });
  if (!staged) return false;
  bool copied = false;
  {
    const OwnedDescriptor copy(
        ::openat(folder.get(), staged->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    copied = copy.valid() && CopyContents(from.get(), copy.get()) && ::fchmod(copy.get(), *mode) == 0;
  }
  if (copied && ::renameat(folder.get(), staged->c_str(), folder.get(), name.c_str()) == 0) {
    ::fsync(folder.get());
    return true;
  }
  std::error_code error;
  fs::remove_all(holder / *staged, error);
  return false;
}

}  // namespace

std::string CopyTarget(const std::string& source, const std::string& target) {
  if (HoldsNul(source) || HoldsNul(target) || IsFolder(source) || !IsFolder(target)) return target;
  return (fs::path(target) / fs::path(source).filename()).string();
}

bool CopyFileOrFolder(const std::string& source, const std::string& target) {
  if (HoldsNul(source) || HoldsNul(target)) return false;
  return IsFolder(source) ? CopyFolder(source, target) : ReplaceFileByCopy(source, target);
}
