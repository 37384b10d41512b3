#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "DescriptorNames.h"
#include "InterruptCleanup.h"
#include "StickyFolders.h"

namespace host::io {
namespace {

constexpr size_t kBufferBytes = size_t{256} * 1024;
// The new file's name: ".tolv-" and six random letters or digits, as mkostemp draws them; short
// whatever the target's, so that a target whose name is as long as its file system takes is
// written through it all the same. Drawn again when taken.
constexpr std::string_view kTemporaryStem = ".tolv-";
constexpr size_t kTemporaryDrawn = 6;
constexpr int kTemporaryAttempts = 100;
constexpr mode_t kWhileWritten = 0600;
constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;
constexpr const char* kChangedMeanwhile = "its folder changed while it was written";
constexpr const char* kNoExclusiveRename =
    "its volume can't put a file in place without risking another user's in a folder others share";

// A new file's permissions: everyone's under the umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Empty when the system's random source fails.
std::string DrawTemporaryName() {
  static constexpr std::string_view kDrawnFrom = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::array<unsigned char, kTemporaryDrawn> bytes{};
  if (::getentropy(bytes.data(), bytes.size()) != 0) return "";
  std::string name(kTemporaryStem);
  for (const unsigned char byte : bytes) name += kDrawnFrom[byte % kDrawnFrom.size()];
  return name;
}

// Whether the name in the folder, not following a link, holds the open file or entry.
bool NamesOpenFile(int folder, const std::string& name, int file) {
  struct stat named {};
  struct stat open {};
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Renames to a name that was free, failing when anything was put there meanwhile: nullptr, or why
// not. A volume that can't rename that way (sshfs, exFAT) gets a hard link, which refuses a taken
// name as well. The link put what `from` held there: the new file while `from` still names it, also
// on a volume whose inode numbers don't hold across a link (sshfs gives the new name a number of its
// own). One that can do neither (exFAT) gets a rename just after a look.
const char* RenameToFreeName(int folder, const std::string& from, const std::string& to, int file) {
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
    return NamesOpenFile(folder, to, file) ? nullptr : kChangedMeanwhile;
  if (errno == EINVAL && ::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
    const bool linked = NamesOpenFile(folder, to, file) || NamesOpenFile(folder, from, file);
    return linked && ::unlinkat(folder, from.c_str(), 0) == 0 ? nullptr : kChangedMeanwhile;
  }
  if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
    if (RenameAfterLookingFree(folder, from, to)) return NamesOpenFile(folder, to, file) ? nullptr : kChangedMeanwhile;
    if (errno == EACCES) return kNoExclusiveRename;
  }
  return errno == EEXIST ? kChangedMeanwhile : std::strerror(errno);
}

// Gives the open file, made owner-only, its permissions. A volume that can't hold them refuses
// (EPERM: FAT and exFAT, or a volume mounted to refuse every change; EACCES, ENOSYS or EOPNOTSUPP:
// a network or FUSE volume without the operation); the file, this writer's own, then keeps the mode
// the volume gives it, as `cp` leaves it. 0 or the errno of any other failure (EIO, EROFS).
int GiveMode(int fd, mode_t mode) {
  if (::fchmod(fd, mode) == 0) return 0;
  const bool volumeRefuses = errno == EPERM || errno == EACCES || errno == ENOSYS || errno == EOPNOTSUPP;
  return volumeRefuses ? 0 : errno;
}

// The owner is given back where this user may (a group of its own at least); the permissions
// always. 0 or the errno of the failure.
int GiveAttributes(int fd, mode_t mode, uid_t owner, gid_t group) {
  const bool owned = ::fchown(fd, owner, group) == 0 || ::fchown(fd, static_cast<uid_t>(-1), group) == 0;
  static_cast<void>(owned);  // not owned: the file stays this user's, as any file it writes
  return GiveMode(fd, mode);
}

std::filesystem::path FolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

}  // namespace

const char* NodeKind(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return nullptr;
}

std::string CannotBeWritten(const std::string& path, const std::string& reason) {
  return path + ": cannot be written: " + reason;
}

void FailToWrite(const std::string& path, const std::string& reason) {
  throw std::runtime_error(CannotBeWritten(path, reason));
}

AtomicFile::AtomicFile(const std::string& path) : path_(path) {
  FolderAndName target = OpenFolderOf(path_);
  if (!target.folder.valid()) FailToWrite(path_, std::strerror(errno));
  folder_ = std::move(target.folder);
  name_ = std::move(target.name);
  // Whatever the descriptor holds, its link is the system's, and no file of this writer's.
  if (LeadsIntoDescriptors(folder_.get(), name_)) FailToWrite(path_, "it leads into a process's descriptors");
  replaced_ = LookAtTarget();
  {
    // An interruption between the making and the listing would leave the new file beside the target.
    const InterruptionsHeld held;
    CreateNewFile();
    pending_ = std::make_unique<RemovedOnInterrupt>((FolderOf(path_) / temporary_).string());
  }
  buffer_.reserve(kBufferBytes);
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) Discard();
}

// Nothing may be put in the place of a folder or a node, nor of another user's entry in a shared
// sticky folder. A node is never opened either: a FIFO's writer would wait for a reader.
AtomicFile::Replaced AtomicFile::LookAtTarget() const {
  Replaced replaced{.entry = FileDescriptor(::openat(folder_.get(), name_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)),
                    .mode = NewFileMode()};
  if (!replaced.entry.valid()) {
    if (errno != ENOENT) FailToWrite(path_, std::strerror(errno));
    return replaced;
  }
  struct stat entry {};
  struct stat folder {};
  if (::fstat(replaced.entry.get(), &entry) != 0 || ::fstat(folder_.get(), &folder) != 0)
    FailToWrite(path_, std::strerror(errno));
  if (S_ISDIR(entry.st_mode)) FailToWrite(path_, std::strerror(EISDIR));
  if (const char* node = NodeKind(entry.st_mode)) FailToWrite(path_, "it is " + std::string(node));
  if (!MayReplace(folder, entry)) FailToWrite(path_, std::strerror(EACCES));
  struct stat pointed {};
  if (S_ISREG(entry.st_mode)) {
    replaced.mode = entry.st_mode & 07777 & ~kSetIdBits;
    replaced.owner = entry.st_uid;
    replaced.group = entry.st_gid;
  } else if (::fstatat(folder_.get(), name_.c_str(), &pointed, 0) == 0) {
    if (const char* node = NodeKind(pointed.st_mode)) FailToWrite(path_, "it is a link to " + std::string(node));
    if (S_ISREG(pointed.st_mode)) replaced.mode = pointed.st_mode & 07777 & ~kSetIdBits;
  }
  return replaced;
}

void AtomicFile::CreateNewFile() {
  for (int attempt = 0; attempt < kTemporaryAttempts && fd_ < 0; ++attempt) {
    temporary_ = DrawTemporaryName();
    if (temporary_.empty()) break;
    fd_ =
        ::openat(folder_.get(), temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kWhileWritten);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) FailToWrite(path_, std::strerror(errno));
}

void AtomicFile::Write(std::string_view bytes) {
  if (error_ != 0) return;
  if (buffer_.size() + bytes.size() > kBufferBytes) Flush();
  // A piece as large as the buffer goes out as it is, without being copied.
  if (bytes.size() >= kBufferBytes) return WriteOut(bytes);
  buffer_.append(bytes);
}

void AtomicFile::Flush() {
  WriteOut(buffer_);
  buffer_.clear();
}

void AtomicFile::WriteOut(std::string_view bytes) {
  for (size_t written = 0; error_ == 0 && written < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    else written += size_t(n);
  }
}

size_t AtomicFile::ReadAt(uint64_t offset, void* bytes, size_t size) {
  if (error_ == 0 && !buffer_.empty()) Flush();
  size_t done = 0;
  while (error_ == 0 && done < size) {
    const ssize_t n = ::pread(fd_, static_cast<char*>(bytes) + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  return done;
}

void AtomicFile::WriteAt(uint64_t offset, std::string_view bytes) {
  if (error_ == 0 && !buffer_.empty()) Flush();
  for (size_t written = 0; error_ == 0 && written < bytes.size();) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + written, bytes.size() - written, static_cast<off_t>(offset + written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    else written += size_t(n);
  }
}

// Renames the new file over the target while both names still hold what they held: nullptr, or why
// not. Where others may write the folder without the sticky bit, one may have put a file of theirs
// under the new file's name just before the rename, which then took theirs to the target: that is
// no success either.
const char* AtomicFile::PutInPlace() const {
  if (!NamesOpenFile(folder_.get(), temporary_, fd_)) return kChangedMeanwhile;
  if (!replaced_.entry.valid()) return RenameToFreeName(folder_.get(), temporary_, name_, fd_);
  if (!NamesOpenFile(folder_.get(), name_, replaced_.entry.get())) return kChangedMeanwhile;
  if (::renameat(folder_.get(), temporary_.c_str(), folder_.get(), name_.c_str()) != 0) return std::strerror(errno);
  return NamesOpenFile(folder_.get(), name_, fd_) ? nullptr : kChangedMeanwhile;
}

// Closes the new file and removes it, unless another user put something else under its name.
void AtomicFile::Discard() {
  if (NamesOpenFile(folder_.get(), temporary_, fd_)) ::unlinkat(folder_.get(), temporary_.c_str(), 0);
  ::close(fd_);
  fd_ = -1;
}

void AtomicFile::Commit() {
  if (error_ == 0) Flush();
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  if (const char* refusal = error_ != 0 ? std::strerror(error_) : PutInPlace()) {
    const std::string reason = refusal;
    Discard();
    FailToWrite(path_, reason);
  }
  pending_.reset();
  // In place, the file takes over what it replaces, and the rename is made durable.
  int error = GiveAttributes(fd_, replaced_.mode, replaced_.owner, replaced_.group);
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (!FlushFolder(folder_.get()) && error == 0) error = errno;
  if (error != 0) FailToWrite(path_, std::strerror(error));
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  AtomicFile file(path);
  file.Write(contents);
  file.Commit();
}

}  // namespace host::io
