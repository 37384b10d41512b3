/*
 * Decides whether a path or an open folder belongs to a process's open descriptors. There are two
 * kinds of test: one compares a path's names with fixed spellings, the other asks the kernel about
 * the folder itself, by file system type, device and inode. LeadsIntoDescriptors joins both along
 * a chain of symbolic links. In the folder tests a failed system call counts as no.
 */
#include "DescriptorNames.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "StickyFolders.h"

namespace host::io {
namespace {

// The spellings of descriptors' names and of the folders that hold them, "*" standing for any one
// name.
constexpr std::array<std::string_view, 3> kStandardStreams = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
constexpr std::string_view kNumberedDescriptor = "/dev/fd/*";
constexpr std::array<std::string_view, 6> kProcessDescriptors = {
    "/proc/*/fd/*", "/proc/*/task/*/fd/*", kNumberedDescriptor, "/proc/*/fd", "/proc/*/task/*/fd", "/dev/fd"};

// Inode numbers are unique only within one file system, so the device must match too.
bool SameEntry(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the names (of an absolute path) are those of the spelling.
bool Spells(const std::vector<std::string>& names, std::string_view spelling) {
  const std::vector<std::string> spelt = NamesOf(spelling);
  return std::ranges::equal(
      names, spelt, [](const std::string& name, const std::string& wanted) { return wanted == "*" || name == wanted; });
}

bool SpellsDescriptorName(std::string_view text) {
  if (!text.starts_with('/')) return false;
  const std::vector<std::string> names = NamesOf(text);
  const auto spells = [&names](std::string_view spelling) { return Spells(names, spelling); };
  return std::ranges::any_of(kStandardStreams, spells) || std::ranges::any_of(kProcessDescriptors, spells);
}

}  // namespace

bool IsDescriptorFolder(int folder) {
  struct statfs volume {};
  struct stat status {};
  struct stat held {};
  if (::fstatfs(folder, &volume) != 0 || volume.f_type != PROC_SUPER_MAGIC || ::fstat(folder, &status) != 0)
    return false;
  const FileDescriptor parent(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
  // Being on procfs is not enough: /proc/PID/fdinfo is there too, but its parent's "fd" is another
  // inode.
  return parent.valid() && ::fstatat(parent.get(), "fd", &held, AT_SYMLINK_NOFOLLOW) == 0 && SameEntry(held, status);
}

bool IsOwnDescriptorFolder(int folder) {
  struct stat own {};
  struct stat status {};
  return ::stat("/proc/self/fd", &own) == 0 && ::fstat(folder, &status) == 0 && SameEntry(own, status);
}

std::optional<int> SpelledDescriptor(std::string_view path) {
  if (!path.starts_with('/')) return std::nullopt;
  const std::vector<std::string> names = NamesOf(path);
  // The index is the answer, so kStandardStreams must stay in descriptor order: /dev/stderr at
  // index 2 gives 2.
  for (size_t stream = 0; stream < kStandardStreams.size(); ++stream)
    if (Spells(names, kStandardStreams[stream])) return static_cast<int>(stream);
  return Spells(names, kNumberedDescriptor) ? DescriptorNumber(names.back()) : std::nullopt;
}

std::optional<int> DescriptorNumber(std::string_view name) {
  int number = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must be digits: "3x" stops early, "-1" parses but is negative, and a number too
  // large for int sets the error.
  if (error != std::errc() || end != name.data() + name.size() || number < 0) return std::nullopt;
  return number;
}

bool LeadsIntoDescriptors(int folder, const std::string& name) {
  bool leads = false;
  // FollowLinks gets a duplicate, so the caller's descriptor stays the caller's. The lambda
  // overwrites leads at each link, so the last link reported decides.
  const FolderAndName end = FollowLinks({FileDescriptor(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), name},
                                        [&leads](const FolderAndName& reached, std::string_view text) {
                                          leads =
                                              IsDescriptorFolder(reached.folder.get()) || SpellsDescriptorName(text);
                                          return leads;
                                        });
  if (leads || !end.folder.valid()) return leads;
  // The links may end at a folder of descriptors itself (/dev/fd).
  const FileDescriptor reached(
      ::openat(end.folder.get(), end.name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return reached.valid() && IsDescriptorFolder(reached.get());
}

}  // namespace host::io
