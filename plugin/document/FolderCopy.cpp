#include "FolderCopy.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "FileBeside.h"
#include "FolderWalk.h"
#include "InterruptionsHeld.h"
#include "OwnedDescriptor.h"
#include "SharedFolders.h"
#include "StagedFolder.h"

namespace {

namespace fs = std::filesystem;

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// "name/" names the folder "name"; "/" stays itself.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

// Where the copy may go: a free name, where it takes the source's mode, or an empty folder that is
// this user's or stands outside a shared sticky folder, whose mode it keeps. Nothing otherwise.
std::optional<CopyDestination> LookAtDestination(int holder, const std::string& name, const struct stat& source) {
  CopyDestination destination;
  destination.emptyFolder = OwnedDescriptor(::openat(holder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!destination.emptyFolder.valid()) {
    if (errno != ENOENT) return std::nullopt;
    destination.mode = source.st_mode & kCopiedModeBits;
    return destination;
  }
  struct stat there {};
  struct stat folder {};
  if (::fstat(destination.emptyFolder.get(), &there) != 0 || !S_ISDIR(there.st_mode) || ::fstat(holder, &folder) != 0 ||
      !MayReplace(folder, there))
    return std::nullopt;
  const OwnedDescriptor listed(::openat(destination.emptyFolder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const std::optional<std::vector<ListedEntry>> entries = listed.valid() ? ListFolder(listed.get()) : std::nullopt;
  if (!entries || !entries->empty()) return std::nullopt;
  destination.mode = there.st_mode & 07777;
  return destination;
}

bool CopyFolder(const std::string& source, const std::string& target) {
  const OwnedDescriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const FolderAndName to = OpenFolderOf(WithoutTrailingSlashes(target));
  struct stat status {};
  if (!from.valid() || !to.folder.valid() || ::fstat(from.get(), &status) != 0) return false;
  const std::optional<CopyDestination> destination = LookAtDestination(to.folder.get(), to.name, status);
  if (!destination) return false;
  // No half-made copy is left beside the target by an interruption.
  const InterruptionsHeld held;
  StagedFolder staged(to.folder.get());
  return staged.Fill(from.get()) && staged.PutInPlace(to.name, *destination);
}

}  // namespace

std::string CopyTarget(const std::string& source, const std::string& target) {
  if (HoldsNul(source) || IsFolder(source) || !OpenFolder(target).valid()) return target;
  return (fs::path(target) / fs::path(source).filename()).string();
}

bool CopyFileOrFolder(const std::string& source, const std::string& target) {
  if (HoldsNul(source) || HoldsNul(target)) return false;
  if (IsFolder(source)) return CopyFolder(source, target);
  // A folder still there, or a link to one, is one CopyTarget could not go into.
  return !IsFolder(target) && ReplaceFileByCopy(source, target);
}
