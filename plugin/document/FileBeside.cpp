#include "FileBeside.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <vector>

#include "InterruptionsHeld.h"
#include "OwnedDescriptor.h"

namespace {

constexpr int kFreshNameAttempts = 100;
// Files made beside a target get a short name of their own, whatever the target's: a target whose
// name is as long as its file system takes is replaced through one all the same. Random digits
// follow the stem, so that no count of files left by writers killed part-way uses the names up
// and no other program can foresee one.
constexpr const char* kBesideStem = ".zelvo-";
constexpr size_t kRandomNameBytes = 6;
constexpr size_t kCopyBufferBytes = size_t{256} * 1024;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;
// What a file being written may be opened by: its owner alone, until it is in place.
constexpr mode_t kWhileWritten = 0600;

// The stem and twelve hexadecimal digits from the system's random source. Not from the host's
// random device: a run made repeatable by a seed would draw the same names every time.
std::optional<std::string> RandomName() {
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

BesideNameSource nameSource = RandomName;

// The process's umask, read without changing it (umask() can only be read by setting it, which
// another thread could see): from the kernel's status of the process, 022 where that can't be read.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

// What stands at a target before it is written, and what the new file takes over of it.
struct Standing {
  // The entry itself (a link's own), held open so that its inode can't be freed and given to
  // another file meanwhile; invalid when the name is free.
  OwnedDescriptor entry{-1};
  // The permissions of the regular file there, or that a link there points to.
  std::optional<mode_t> mode;
  // The owner and group of the regular file there.
  std::optional<std::pair<uid_t, gid_t>> owner;
};

// A FIFO, a socket or a device: a node that a write would go into, or that would wait for a reader,
// never one a file may take the place of.
bool IsNode(mode_t mode) { return S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode); }

// What stands at the name in the open folder; nothing when no file may be put there: a folder or
// a node stands there, or a link that leads to a node, or what stands there may not be replaced,
// or it can't be looked at, or the name leads into a process's descriptors. Only looked at, never
// opened: a FIFO's writer would wait for a reader.
std::optional<Standing> LookAtTarget(int folder, const std::string& name) {
  if (LeadsIntoDescriptors(folder, name)) return std::nullopt;
  Standing standing;
  standing.entry = OwnedDescriptor(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!standing.entry.valid()) return errno == ENOENT ? std::optional<Standing>(std::move(standing)) : std::nullopt;
  struct stat entry {};
  struct stat holder {};
  if (::fstat(standing.entry.get(), &entry) != 0 || S_ISDIR(entry.st_mode) || ::fstat(folder, &holder) != 0 ||
      !MayReplace(holder, entry))
    return std::nullopt;
  struct stat pointed {};
  if (S_ISREG(entry.st_mode)) {
    standing.mode = entry.st_mode;
    standing.owner = {entry.st_uid, entry.st_gid};
  } else if (::fstatat(folder, name.c_str(), &pointed, 0) == 0) {
    // What a link leads to, or the node itself.
    if (IsNode(pointed.st_mode)) return std::nullopt;
    if (S_ISREG(pointed.st_mode)) standing.mode = pointed.st_mode;
  }
  return standing;
}

// The new file, linked under the free name, is in place when the name holds it. The link put what
// `made` held there, so a volume whose inode numbers don't hold across a link (sshfs gives the new
// name a number of its own) still has it in place while `made` names it.
bool LinkedInPlace(int folder, const std::string& made, const std::string& name, int file) {
  return (NameHolds(folder, name, file) || NameHolds(folder, made, file)) && ::unlinkat(folder, made.c_str(), 0) == 0;
}

// Puts the new file under the free `name`, failing when anything was put there meanwhile.
bool RenameToFreeName(int folder, const std::string& made, const std::string& name, int file) {
  if (::renameat2(folder, made.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
    return NameHolds(folder, name, file);
  // A file system that can't rename that way gets a hard link, which refuses a taken name as well.
  if (errno != EINVAL) return false;
  if (::linkat(folder, made.c_str(), folder, name.c_str(), 0) == 0) return LinkedInPlace(folder, made, name, file);
  // One that can do neither (exFAT) a rename just after a look.
  return (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) && RenameAfterLookingFree(folder, made, name) &&
         NameHolds(folder, name, file);
}

// Renames the open file, still under the name it was made with, over what stood at the target, as
// long as both names hold what they held. Where others may write the folder without the sticky bit,
// one may have put a file of theirs under the new file's name just before the rename, which then
// took theirs to the target: that is no success either.
bool PutInPlace(int folder, const std::string& made, const std::string& name, const Standing& standing, int file) {
  if (!NameHolds(folder, made, file)) return false;
  if (!standing.entry.valid()) return RenameToFreeName(folder, made, name, file);
  return NameHolds(folder, name, standing.entry.get()) && ::renameat(folder, made.c_str(), folder, name.c_str()) == 0 &&
         NameHolds(folder, name, file);
}

// The file, in place, gets the owner and mode it takes over, or the new file's mode.
bool GiveAttributes(int file, const Standing& standing, mode_t newFileMode) {
  if (standing.owner) {
    const auto [owner, group] = *standing.owner;
    const bool owned = ::fchown(file, owner, group) == 0 || ::fchown(file, static_cast<uid_t>(-1), group) == 0;
    // Not owned: the file stays this user's, as any file it writes.
    static_cast<void>(owned);
  }
  return GiveMode(file, standing.mode.value_or(newFileMode) & kPermissionBits & ~kSetIdBits);
}

// Creates an owner-only file under a fresh name in the folder. The descriptor, invalid on failure,
// and the name.
std::pair<int, std::string> CreateBeside(int folder) {
  int file = -1;
  std::optional<std::string> name = MakeUnderFreshName([&](const std::string& drawn) {
    file = ::openat(folder, drawn.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kWhileWritten);
    return file >= 0;
  });
  return {name ? file : -1, name.value_or("")};
}

// Removes the new file that was not put in place. Another user may have swapped it for something of
// theirs, in a folder open to them: that is neither renamed nor removed.
void RemoveIfStillNamed(int folder, const std::string& made, int file) {
  if (NameHolds(folder, made, file)) ::unlinkat(folder, made.c_str(), 0);
}

// Has `fill` write the file and flushes it to the disk; false too when an interruption came
// meanwhile, before the flush or during it, so that the file is removed before it is let through.
bool FillAndSync(std::FILE* file, const FileFiller& fill) {
  return fill(file) && std::fflush(file) == 0 && !InterruptionPending() && ::fsync(::fileno(file)) == 0 &&
         !InterruptionPending();
}

// Copies the open regular file into the file, a chunk at a time until an interruption comes.
bool CopyInto(int source, std::FILE* file) {
  std::vector<char> buffer(kCopyBufferBytes);
  while (!InterruptionPending()) {
    const ssize_t count = ::read(source, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    if (std::fwrite(buffer.data(), 1, static_cast<size_t>(count), file) != static_cast<size_t>(count)) return false;
  }
  return false;
}

}  // namespace

std::optional<std::string> DrawBesideName() { return nameSource(); }

void SetBesideNameSource(BesideNameSource source) { nameSource = source != nullptr ? source : RandomName; }

std::optional<std::string> MakeUnderFreshName(const std::function<bool(const std::string& name)>& make) {
  for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
    std::optional<std::string> name = DrawBesideName();
    if (!name) return std::nullopt;
    if (make(*name)) return name;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool GiveMode(int made, mode_t mode) {
  if (::fchmod(made, mode) == 0) return true;
  return errno == EPERM || errno == EACCES || errno == ENOSYS || errno == EOPNOTSUPP;
}

std::optional<struct stat> NewEntryStatus(int folder, NewEntry kind) {
  const bool isFolder = kind == NewEntry::kFolder;
  std::optional<std::string> name;
  if (isFolder) {
    name = MakeUnderFreshName(
        [folder](const std::string& drawn) { return ::mkdirat(folder, drawn.c_str(), kWhileWritten | S_IXUSR) == 0; });
  } else if (const auto [file, made] = CreateBeside(folder); file >= 0) {
    ::close(file);
    name = made;
  }
  if (!name) return std::nullopt;
  struct stat status {};
  const bool looked = ::fstatat(folder, name->c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  const bool removed = ::unlinkat(folder, name->c_str(), isFolder ? AT_REMOVEDIR : 0) == 0;
  return looked && removed ? std::optional(status) : std::nullopt;
}

bool CanReplaceFile(const std::string& path) {
  const FolderAndName target = OpenFolderOf(path);
  return target.folder.valid() && LookAtTarget(target.folder.get(), target.name) &&
         NewEntryStatus(target.folder.get(), NewEntry::kFile).has_value();
}

bool WriteBesideIn(int folder, const std::string& name, const FileFiller& fill, mode_t newFileMode) {
  // An interruption waits until the new file is renamed or removed, so that none is left half made
  // beside the target, outside any folder the host cleans up.
  const InterruptionsHeld held;
  const std::optional<Standing> standing = LookAtTarget(folder, name);
  if (!standing) return false;
  const auto [descriptor, made] = CreateBeside(folder);
  if (descriptor < 0) return false;
  std::FILE* file = ::fdopen(descriptor, "w+b");
  if (file == nullptr) {
    RemoveIfStillNamed(folder, made, descriptor);
    ::close(descriptor);
    return false;
  }
  const bool placed = FillAndSync(file, fill) && PutInPlace(folder, made, name, *standing, descriptor);
  if (!placed) RemoveIfStillNamed(folder, made, descriptor);
  // In place, the file is given what it takes over, and the rename made durable.
  const bool finished = placed && GiveAttributes(descriptor, *standing, newFileMode) && FlushFolder(folder);
  return std::fclose(file) == 0 && finished;
}

bool WriteFileAtomicallyWith(const std::string& path, const FileFiller& fill) {
  const FolderAndName target = OpenFolderOf(path);
  return target.folder.valid() && WriteBesideIn(target.folder.get(), target.name, fill, kEveryone & ~CurrentUmask());
}

bool CopyBesideIn(const std::string& source, int folder, const std::string& name) {
  if (HoldsNul(source)) return false;
  // Without waiting for a writer, should a FIFO stand there: only a regular file is copied.
  const OwnedDescriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!from.valid() || ::fstat(from.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  return WriteBesideIn(
      folder, name, [&from](std::FILE* file) { return CopyInto(from.get(), file); }, status.st_mode);
}

bool ReplaceFileByCopy(const std::string& source, const std::string& destination) {
  const FolderAndName target = OpenFolderOf(destination);
  return target.folder.valid() && CopyBesideIn(source, target.folder.get(), target.name);
}
