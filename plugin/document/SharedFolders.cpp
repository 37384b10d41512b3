#include "SharedFolders.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <string_view>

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

// Where a walk of the path starts: the root for an absolute path, else the working folder.
OwnedDescriptor StartOf(std::string_view path) {
  return OwnedDescriptor(::open(path.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The link's text when MayFollow lets this user follow the link in the folder; nothing otherwise.
bool ReadFollowedLink(int folder, const std::string& name, const struct stat& link, std::string& text) {
  struct stat holder {};
  if (::fstat(folder, &holder) != 0) return false;
  if (!MayFollow(holder, link)) {
    errno = EACCES;
    return false;
  }
  std::array<char, kLinkTextBytes> buffer{};
  const ssize_t size = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
  if (size < 0 || static_cast<size_t>(size) >= buffer.size()) return false;
  text.assign(buffer.data(), static_cast<size_t>(size));
  return true;
}

// What a walk does beyond following the path.
struct WalkRules {
  // Makes a missing folder on the way, from the folder above it.
  bool makeMissing = false;
  // The folder it ends in, when it stands in a shared sticky folder, must be this user's.
  bool endInOwnFolder = false;
};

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

// Whether the folder that a walk ended in may be written in, in the place of the entry a path names:
// where the folder really stands (its ".."), however the path reached it, it must be what this user
// may replace there, or a folder the sticky bit guards itself, which others share (a team folder
// in /tmp), where each entry written is this user's own.
bool MayEndIn(int folder) {
  const OwnedDescriptor holder(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat reached {};
  struct stat above {};
  if (!holder.valid() || ::fstat(folder, &reached) != 0 || ::fstat(holder.get(), &above) != 0) return false;
  if (MayReplace(above, reached) || IsSharedSticky(reached)) return true;
  errno = EACCES;
  return false;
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
      if (++followed > kMostLinksFollowed || !ReadFollowedLink(at.get(), name, standing, text))
        return OwnedDescriptor(-1);
      std::deque<std::string> link = ComponentsOf(text);
      rest.insert(rest.begin(), link.begin(), link.end());
      if (text.starts_with('/')) at = StartOf(text);
      continue;
    }
    // A folder swapped for a link since it was looked at is not followed: O_NOFOLLOW refuses it.
    at = OwnedDescriptor(::openat(at.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  if (at.valid() && rules.endInOwnFolder && !MayEndIn(at.get())) return OwnedDescriptor(-1);
  return at;
}

OwnedDescriptor WalkToFolder(const std::string& path, const WalkRules& rules) {
  if (HoldsNul(path) || path.empty()) return OwnedDescriptor(-1);
  return Walk(StartOf(path), ComponentsOf(path), rules);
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

FolderAndName OpenFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (HoldsNul(path) || name.empty() || name == "." || name == "..") return {OwnedDescriptor(-1), ""};
  const std::string_view above = std::string_view(path).substr(0, slash == std::string::npos ? 0 : slash + 1);
  OwnedDescriptor folder = Walk(StartOf(above), ComponentsOf(above), {});
  if (!folder.valid()) return {OwnedDescriptor(-1), ""};
  return {std::move(folder), std::move(name)};
}

OwnedDescriptor OpenFolder(const std::string& path) { return WalkToFolder(path, {.endInOwnFolder = true}); }

OwnedDescriptor MakeFolders(const std::string& path) {
  // A path the system can't take whole could be made, a folder at a time, but never used.
  if (path.size() >= PATH_MAX) {
    errno = ENAMETOOLONG;
    return OwnedDescriptor(-1);
  }
  return WalkToFolder(path, {.makeMissing = true});
}
