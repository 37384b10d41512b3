#include "FolderCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool CopyFolder(const std::string& source, const FolderAndName& target) {
  const OwnedDescriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  if (!from.valid() || ::fstat(from.get(), &status) != 0) return false;
  const std::optional<CopyDestination> destination = LookAtDestination(target.folder.get(), target.name, status);
  if (!destination) return false;
  // No half-made copy is left beside the target by an interruption.
  const InterruptionsHeld held;
  StagedFolder staged(target.folder.get());
  return staged.Fill(from.get()) && staged.PutInPlace(target.name, *destination);
}

// Whether the name in the folder is a folder or a link to one.
bool LeadsToFolder(const FolderAndName& target) {
  struct stat status {};
  return ::fstatat(target.folder.get(), target.name.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
}

// Whether the path's last component names no entry of its own, only the folder it ends in.
bool EndsInNoName(const std::string& path) {
  const std::string last = path.substr(path.rfind('/') + 1);
  return last.empty() || last == "." || last == "..";
}

FolderAndName Nowhere() { return {OwnedDescriptor(-1), ""}; }

}  // namespace

FolderAndName FindCopyTarget(const std::string& source, const std::string& destination) {
  if (HoldsNul(source) || HoldsNul(destination)) return Nowhere();
  const bool isFolder = IsFolder(source);
  std::string name = fs::path(source).filename().string();
  if (!isFolder && EndsInNoName(destination)) return {OpenCopyFolder(AT_FDCWD, destination), std::move(name)};
  FolderAndName at = OpenCopyFolderOf(isFolder ? WithoutTrailingSlashes(destination) : destination);
  if (!at.folder.valid()) return at;
  if (!isFolder) {
    OwnedDescriptor into = OpenCopyFolder(at.folder.get(), at.name);
    if (into.valid()) return {std::move(into), std::move(name)};
    // Anything but nothing there, a file, or a link that leads to no folder refuses the copy.
    if (errno != ENOENT && errno != ENOTDIR) return Nowhere();
  }
  // The copy takes the destination's place.
  return MayCopyInto(at.folder.get()) ? std::move(at) : Nowhere();
}

bool IsCopySource(const std::string& source, const FolderAndName& target) {
  struct stat copied {};
  struct stat there {};
  return target.folder.valid() && !HoldsNul(source) && ::stat(source.c_str(), &copied) == 0 &&
         ::fstatat(target.folder.get(), target.name.c_str(), &there, 0) == 0 && copied.st_dev == there.st_dev &&
         copied.st_ino == there.st_ino;
}

bool CopyFileOrFolder(const std::string& source, const FolderAndName& target) {
  if (HoldsNul(source) || !target.folder.valid()) return false;
  if (IsFolder(source)) return CopyFolder(source, target);
  // A folder there, or a link to one, is one FindCopyTarget could not go into.
  return !LeadsToFolder(target) && CopyBesideIn(source, target.folder.get(), target.name);
}
