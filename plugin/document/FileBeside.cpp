#include "FileBeside.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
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

// The open folder of a path and the path's last component; an invalid descriptor when the folder
// can't be opened or the path ends in no name.
std::pair<OwnedDescriptor, std::string> FolderAndName(const std::string& path) {
  const std::filesystem::path full(path);
  std::string name = full.filename().string();
  if (HoldsNul(path) || name.empty() || name == "." || name == "..") return {OwnedDescriptor(-1), ""};
  const std::filesystem::path folder = full.has_parent_path() ? full.parent_path() : ".";
  return {OwnedDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), std::move(name)};
}

bool IsFolderAt(int folder, const std::string& name) {
  struct stat there {};
  return ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(there.st_mode);
}

// Whether the name in the folder still names the open file.
bool StillNames(int folder, const std::string& name, int file) {
  struct stat named {};
  struct stat open {};
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Creates a file under a fresh name in the folder. The descriptor, invalid on failure, and the name.
std::pair<int, std::string> CreateBeside(int folder, mode_t mode) {
  int file = -1;
  std::optional<std::string> name = MakeUnderFreshName([&](const std::string& drawn) {
    file = ::openat(folder, drawn.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    return file >= 0;
  });
  return {name ? file : -1, name.value_or("")};
}

// The open file takes the permissions of the regular file at the name (through a link, of the file
// the link points to), and its owner and group where this user may give them; in the place of
// anything else it keeps its own: a folder's or a device's are no file's. Set-ID bits are dropped.
bool TakeOverAttributes(int folder, const std::string& name, int file) {
  struct stat replaced {};
  if (::fstatat(folder, name.c_str(), &replaced, 0) != 0 || !S_ISREG(replaced.st_mode)) {
    if (::fstat(file, &replaced) != 0) return false;
  } else {
    const bool owned = ::fchown(file, replaced.st_uid, replaced.st_gid) == 0 ||
                       ::fchown(file, static_cast<uid_t>(-1), replaced.st_gid) == 0;
    // Not owned: the file stays this user's, as any file it writes.
    static_cast<void>(owned);
  }
  return ::fchmod(file, replaced.st_mode & kPermissionBits & ~kSetIdBits) == 0;
}

// Has `fill` write the open file, gives it the attributes of what it replaces and flushes it to
// the disk.
bool FillAndSync(int folder, const std::string& name, std::FILE* file, const FileFiller& fill) {
  return fill(file) && std::fflush(file) == 0 && TakeOverAttributes(folder, name, ::fileno(file)) &&
         ::fsync(::fileno(file)) == 0;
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
  return ::fchmod(::fileno(file), status.st_mode & kPermissionBits & ~kSetIdBits) == 0;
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

bool HoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

bool MayPutInPlace(int folder, const std::string& name) {
  struct stat there {};
  if (::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  struct stat holder {};
  if (::fstat(folder, &holder) != 0) return false;
  const uid_t self = ::geteuid();
  // The superuser is taken to hold the right to replace anyone's file there.
  return (holder.st_mode & S_ISVTX) == 0 || self == 0 || there.st_uid == self || holder.st_uid == self;
}

bool CanReplaceFile(const std::string& path) {
  const auto [folder, name] = FolderAndName(path);
  // A folder is the one thing a file can't be renamed over.
  if (!folder.valid() || IsFolderAt(folder.get(), name) || !MayPutInPlace(folder.get(), name)) return false;
  const auto [probe, probeName] = CreateBeside(folder.get(), kOwnerOnly);
  if (probe < 0) return false;
  ::close(probe);
  return ::unlinkat(folder.get(), probeName.c_str(), 0) == 0;
}

bool WriteBesideIn(int folder, const std::string& name, const FileFiller& fill, mode_t mode) {
  if (IsFolderAt(folder, name) || !MayPutInPlace(folder, name)) return false;
  const auto [descriptor, made] = CreateBeside(folder, mode);
  if (descriptor < 0) return false;
  std::FILE* file = ::fdopen(descriptor, "w+b");
  bool written = file != nullptr && FillAndSync(folder, name, file, fill);
  // Another user may have swapped the file for something of theirs while it was written, in a
  // folder open to them: that is neither renamed nor removed.
  const bool ours = StillNames(folder, made, descriptor);
  written = (file != nullptr ? std::fclose(file) == 0 : ::close(descriptor) == 0) && written;
  if (!ours) return false;
  if (written && ::renameat(folder, made.c_str(), folder, name.c_str()) == 0) {
    ::fsync(folder);
    return true;
  }
  ::unlinkat(folder, made.c_str(), 0);
  return false;
}

bool WriteFileAtomicallyWith(const std::string& path, const FileFiller& fill) {
  const auto [folder, name] = FolderAndName(path);
  return folder.valid() && WriteBesideIn(folder.get(), name, fill, kEveryone);
}

bool CopyBesideIn(int source, int folder, const std::string& name) {
  // The copy is made beside the destination, outside any folder the host cleans up: an
  // interruption waits until it is renamed or removed, so that no partial copy is left there.
  const InterruptionsHeld held;
  return WriteBesideIn(
      folder, name, [source](std::FILE* file) { return CopyInto(source, file); }, kOwnerOnly);
}

bool ReplaceFileByCopy(const std::string& source, const std::string& destination) {
  const auto [folder, name] = FolderAndName(destination);
  if (HoldsNul(source) || !folder.valid()) return false;
  // Without waiting for a writer, should a FIFO stand there: CopyInto refuses all but a regular file.
  const OwnedDescriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  return from.valid() && CopyBesideIn(from.get(), folder.get(), name);
}
