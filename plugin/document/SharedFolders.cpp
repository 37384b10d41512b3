#include "SharedFolders.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <string_view>
#include <vector>

namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinksFollowed = 40;
constexpr size_t kLinkTextBytes = 4096;
constexpr mode_t kNewFolder = 0777;

// A path's components in order; empty ones and "." are left out.
std::deque<std::string> ComponentsOf(std::string_view path) {
  std::deque<std::string> components;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view component = path.substr(0, slash);
    if (!component.empty() && component != ".") components.emplace_back(component);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return components;
}

// Where a walk of the path starts: the root for an absolute path, else the open folder `from`
// (AT_FDCWD: the working folder).
OwnedDescriptor StartOf(std::string_view path, int from = AT_FDCWD) {
  if (path.starts_with('/')) return OwnedDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  return OwnedDescriptor(::openat(from, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// What a walk does beyond following the path.
struct WalkRules {
  // Makes a missing folder on the way, from the folder above it.
  bool makeMissing = false;
  // In a shared sticky folder follows only this user's own links, not the folder owner's too.
  bool followOwnLinksOnly = false;
  // The folder it ends in must be one MayCopyInto lets a copy into.
  bool endInCopyFolder = false;
};

// A copy's walk.
constexpr WalkRules kCopyWalk{.followOwnLinksOnly = true};

// The link's text when the rules let this user follow the link in the folder; nothing otherwise.
bool ReadFollowedLink(int folder, const std::string& name, const struct stat& link, const WalkRules& rules,
                      std::string& text) {
  struct stat holder {};
  if (::fstat(folder, &holder) != 0) return false;
  if (!(rules.followOwnLinksOnly ? MayReplace(holder, link) : MayFollow(holder, link))) {
    errno = EACCES;
    return false;
  }
  std::array<char, kLinkTextBytes> buffer{};
  const ssize_t size = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
  if (size < 0 || static_cast<size_t>(size) >= buffer.size()) return false;
  text.assign(buffer.data(), static_cast<size_t>(size));
  return true;
}

// Whether every name still to be made fits the folders of the volume below `folder`.
bool NamesFit(int folder, const std::string& name, const std::deque<std::string>& rest) {
  const long longest = ::fpathconf(folder, _PC_NAME_MAX);
  if (longest < 0) return true;
  const auto fits = [longest](const std::string& each) { return each.size() <= static_cast<size_t>(longest); };
  if (fits(name) && std::all_of(rest.begin(), rest.end(), fits)) return true;
  errno = ENAMETOOLONG;
  return false;
}

// Looks at the name in the folder, not following a link; a missing folder is made first when the
// rules say so (or looked at as it is, should it have been made meanwhile), unless it or one still
// to be made below it is a name too long for the volume, which makes nothing.
bool LookAt(int folder, const std::string& name, const std::deque<std::string>& rest, const WalkRules& rules,
            struct stat& standing) {
  if (::fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) return true;
  if (!rules.makeMissing || errno != ENOENT || !NamesFit(folder, name, rest)) return false;
  if (::mkdirat(folder, name.c_str(), kNewFolder) != 0 && errno != EEXIST) return false;
  return ::fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0;
}

// Walks the components from the folder `at`, each a folder or a link that leads to one; the folder
// reached (a path descriptor), or an invalid one. A link's text takes its place in what is left to
// walk, from the root when it is absolute.
OwnedDescriptor Walk(OwnedDescriptor at, std::deque<std::string> rest, const WalkRules& rules) {
  int followed = 0;
  while (at.valid() && !rest.empty()) {
    const std::string name = std::move(rest.front());
    rest.pop_front();
    struct stat standing {};
    if (!LookAt(at.get(), name, rest, rules, standing)) return OwnedDescriptor(-1);
    if (S_ISLNK(standing.st_mode)) {
      std::string text;
      if (++followed > kMostLinksFollowed) {
        errno = ELOOP;
        return OwnedDescriptor(-1);
      }
      if (!ReadFollowedLink(at.get(), name, standing, rules, text)) return OwnedDescriptor(-1);
      std::deque<std::string> link = ComponentsOf(text);
      rest.insert(rest.begin(), link.begin(), link.end());
      if (text.starts_with('/')) at = StartOf(text);
      continue;
    }
    // A folder swapped for a link since it was looked at is not followed: O_NOFOLLOW refuses it.
    at = OwnedDescriptor(::openat(at.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  if (at.valid() && rules.endInCopyFolder && !MayCopyInto(at.get())) return OwnedDescriptor(-1);
  return at;
}

OwnedDescriptor WalkToFolder(const std::string& path, const WalkRules& rules, int from = AT_FDCWD) {
  if (HoldsNul(path) || path.empty()) {
    errno = ENOENT;
    return OwnedDescriptor(-1);
  }
  return Walk(StartOf(path, from), ComponentsOf(path), rules);
}

// The folder that holds a path's last name, walked from `from` for a relative path, and the name.
FolderAndName FolderAndNameFrom(const std::string& path, const WalkRules& rules, int from = AT_FDCWD) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (HoldsNul(path) || name.empty() || name == "." || name == "..") return {OwnedDescriptor(-1), ""};
  const std::string_view above = std::string_view(path).substr(0, slash == std::string::npos ? 0 : slash + 1);
  OwnedDescriptor folder = Walk(StartOf(above, from), ComponentsOf(above), rules);
  if (!folder.valid()) return {OwnedDescriptor(-1), ""};
  return {std::move(folder), std::move(name)};
}

// Whether the open folder is a process's folder of open descriptors: one named "fd" on the proc
// file system (/proc/PID/fd, /proc/PID/task/TID/fd), each of whose names is a descriptor's number.
bool IsDescriptorFolder(int folder) {
  struct statfs volume {};
  if (::fstatfs(folder, &volume) != 0 || volume.f_type != PROC_SUPER_MAGIC) return false;
  const OwnedDescriptor holder(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat self {};
  struct stat named {};
  return holder.valid() && ::fstat(folder, &self) == 0 &&
         ::fstatat(holder.get(), "fd", &named, AT_SYMLINK_NOFOLLOW) == 0 && self.st_dev == named.st_dev &&
         self.st_ino == named.st_ino;
}

// Whether a link's text names a process's descriptors as a path, whatever stands there: /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd, /proc/PID/fd, /proc/PID/task/TID/fd, or a name in one of the
// last three.
bool SpellsDescriptor(std::string_view text) {
  if (!text.starts_with('/')) return false;
  const std::deque<std::string> names = ComponentsOf(text);
  const auto is = [&names](size_t at, std::string_view name) { return at < names.size() && names[at] == name; };
  const auto fdAt = [&names, &is](size_t at) { return is(at, "fd") && names.size() <= at + 2; };
  if (is(0, "dev")) return fdAt(1) || (names.size() == 2 && (is(1, "stdin") || is(1, "stdout") || is(1, "stderr")));
  return is(0, "proc") && (fdAt(2) || (is(2, "task") && fdAt(4)));
}

}  // namespace

bool IsSharedSticky(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool MayReplace(const struct stat& folder, const struct stat& standing) {
  return !IsSharedSticky(folder) || standing.st_uid == ::geteuid();
}

bool MayFollow(const struct stat& folder, const struct stat& link) {
  return MayReplace(folder, link) || link.st_uid == folder.st_uid;
}

bool NameHolds(int folder, const std::string& name, int held) {
  struct stat named {};
  struct stat open {};
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(held, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool RenameAfterLookingFree(int folder, const std::string& from, const std::string& to) {
  struct stat holder {};
  struct stat standing {};
  if (::fstat(folder, &holder) != 0 || IsSharedSticky(holder)) return false;
  if (::fstatat(folder, to.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return false;
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool FlushFolder(int folder) {
  const OwnedDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.valid()) return errno == EACCES;
  return ::fsync(readable.get()) == 0;
}

bool HoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

FolderAndName OpenFolderOf(const std::string& path) { return FolderAndNameFrom(path, {}); }

FolderAndName OpenCopyFolderOf(const std::string& path) { return FolderAndNameFrom(path, kCopyWalk); }

bool MayCopyInto(int folder) {
  const OwnedDescriptor holder(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat reached {};
  struct stat above {};
  if (!holder.valid() || ::fstat(folder, &reached) != 0 || ::fstat(holder.get(), &above) != 0) return false;
  if (MayReplace(above, reached) || IsSharedSticky(reached)) return true;
  errno = EACCES;
  return false;
}

OwnedDescriptor OpenCopyFolder(int from, const std::string& path) {
  WalkRules rules = kCopyWalk;
  rules.endInCopyFolder = true;
  return WalkToFolder(path, rules, from);
}

bool LeadsIntoDescriptors(int folder, const std::string& name) {
  if (IsDescriptorFolder(folder)) return true;
  FolderAndName at{StartOf("", folder), name};
  for (int followed = 0; at.folder.valid() && followed <= kMostLinksFollowed; ++followed) {
    struct stat entry {};
    if (::fstatat(at.folder.get(), at.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISDIR(entry.st_mode)) {
      const OwnedDescriptor inside(
          ::openat(at.folder.get(), at.name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      return inside.valid() && IsDescriptorFolder(inside.get());
    }
    std::string text;
    if (!S_ISLNK(entry.st_mode) || !ReadFollowedLink(at.folder.get(), at.name, entry, {}, text)) return false;
    if (SpellsDescriptor(text)) return true;
    at = FolderAndNameFrom(text, {}, at.folder.get());
    if (at.folder.valid() && IsDescriptorFolder(at.folder.get())) return true;
  }
  return false;
}

OwnedDescriptor MakeFolders(const std::string& path) {
  // A path the system can't take whole could be made, a folder at a time, but never used.
  if (path.size() >= PATH_MAX) {
    errno = ENAMETOOLONG;
    return OwnedDescriptor(-1);
  }
  return WalkToFolder(path, {.makeMissing = true});
}
