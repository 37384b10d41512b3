#include "StickyFolders.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace host::io {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinksOnAPath = 40;

// Puts the names of the path on the stack of names still to walk, the first on top.
void PushNames(std::string_view path, std::vector<std::string>& toWalk) {
  const std::vector<std::string> names = NamesOf(path);
  toWalk.insert(toWalk.end(), names.rbegin(), names.rend());
}

// Where a walk of the path starts: the root for an absolute path, the working folder otherwise.
FileDescriptor StartOf(std::string_view path) {
  return FileDescriptor(::open(path.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The text of the link in the folder, when this user may follow it: anywhere but in a shared sticky
// folder, and there a link of its own or of the folder's owner.
std::optional<std::string> FollowableText(int folder, const std::string& name, const struct stat& link) {
  struct stat holder {};
  if (::fstat(folder, &holder) != 0) return std::nullopt;
  if (!MayReplace(holder, link) && link.st_uid != holder.st_uid) {
    errno = EACCES;
    return std::nullopt;
  }
  std::string text(PATH_MAX, '\0');
  const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
  if (length < 0) return std::nullopt;
  text.resize(static_cast<size_t>(length));
  return text;
}

// The folder that the path leads to from the folder `at` (a path descriptor), invalid when it
// leads to none.
FileDescriptor Walk(FileDescriptor at, std::string_view path) {
  std::vector<std::string> toWalk;
  PushNames(path, toWalk);
  for (int links = 0; at.valid() && !toWalk.empty();) {
    const std::string name = std::move(toWalk.back());
    toWalk.pop_back();
    struct stat entry {};
    if (::fstatat(at.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return FileDescriptor();
    if (!S_ISLNK(entry.st_mode)) {
      // Swapped for a link since it was looked at, it is not followed: O_NOFOLLOW refuses it.
      at = FileDescriptor(::openat(at.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      continue;
    }
    if (++links > kMostLinksOnAPath) {
      errno = ELOOP;
      return FileDescriptor();
    }
    const std::optional<std::string> text = FollowableText(at.get(), name, entry);
    if (!text) return FileDescriptor();
    PushNames(*text, toWalk);
    if (text->starts_with('/')) at = StartOf(*text);
  }
  return at;
}

// The folder that holds the last name of the path, walked from `start`: the root for an absolute
// path (StartOf), else the folder it is relative to.
FolderAndName FolderAndNameFrom(FileDescriptor start, const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (path.find('\0') != std::string::npos) errno = EINVAL;
  else if (name.empty() || name == "." || name == "..") errno = path.empty() ? ENOENT : EISDIR;
  else {
    const std::string_view above = std::string_view(path).substr(0, slash == std::string::npos ? 0 : slash + 1);
    FileDescriptor folder = Walk(std::move(start), above);
    if (folder.valid()) return {std::move(folder), std::move(name)};
  }
  return {FileDescriptor(), ""};
}

}  // namespace

bool IsSharedSticky(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool MayReplace(const struct stat& folder, const struct stat& entry) {
  return !IsSharedSticky(folder) || entry.st_uid == ::geteuid();
}

bool RenameAfterLookingFree(int folder, const std::string& from, const std::string& to) {
  struct stat holder {};
  struct stat standing {};
  if (::fstat(folder, &holder) != 0) return false;
  if (IsSharedSticky(holder)) {
    errno = EACCES;
    return false;
  }
  if (::fstatat(folder, to.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) errno = EEXIST;
  if (errno != ENOENT) return false;
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool FlushFolder(int folder) {
  const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.valid()) return errno == EACCES;
  return ::fsync(readable.get()) == 0;
}

FolderAndName OpenFolderOf(const std::string& path) { return FolderAndNameFrom(StartOf(path), path); }

FolderAndName FollowLinks(FolderAndName last, const LinkStop& stop) {
  std::string text;
  for (int links = 0;;) {
    // What `stop` looks at is no failure of the walk: errno keeps the walk's word.
    const int error = errno;
    const bool stopped = stop(last, text);
    errno = error;
    if (stopped || !last.folder.valid()) break;
    struct stat entry {};
    if (::fstatat(last.folder.get(), last.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(entry.st_mode))
      break;
    if (++links > kMostLinksOnAPath) {
      errno = ELOOP;
      return {FileDescriptor(), ""};
    }
    std::optional<std::string> followable = FollowableText(last.folder.get(), last.name, entry);
    if (!followable) return {FileDescriptor(), ""};
    text = std::move(*followable);
    last = FolderAndNameFrom(text.starts_with('/') ? StartOf(text) : std::move(last.folder), text);
  }
  return last;
}

std::vector<std::string> NamesOf(std::string_view path) {
  std::vector<std::string> names;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != ".") names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace host::io
