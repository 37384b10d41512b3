#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "InterruptCleanup.h"

namespace host::io {
namespace {

constexpr size_t kBufferBytes = size_t{256} * 1024;
// The new file's name, short whatever the target's (mkostemp fills in the X's): a target whose
// name is as long as its file system takes is written through it all the same.
constexpr const char* kTemporaryPattern = ".tolv-XXXXXX";

[[noreturn]] void FailToWrite(const std::string& path, int error) {
  throw std::runtime_error(path + ": cannot be written: " + std::strerror(error));
}

// The permissions and owner of the regular file at the target (through a link, of the file the
// link points to), set-user-ID and set-group-ID bits dropped; in the place of anything else a new file's permissions
// under the umask, and this user as the owner: a folder's or a device's are no file's.
struct Attributes {
  mode_t permissions = 0;
  uid_t owner = static_cast<uid_t>(-1);
  gid_t group = static_cast<gid_t>(-1);
};

Attributes AttributesFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    return {existing.st_mode & 07777 & ~mode_t{S_ISUID | S_ISGID}, existing.st_uid, existing.st_gid};
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return {0666 & ~mask};
}

// The owner is given back where this user may (a group of its own at least); the permissions
// always. 0 or the errno of the failure.
int GiveAttributes(int fd, const Attributes& attributes) {
  const bool owned = ::fchown(fd, attributes.owner, attributes.group) == 0 ||
                     ::fchown(fd, static_cast<uid_t>(-1), attributes.group) == 0;
  static_cast<void>(owned);  // not owned: the file stays this user's, as any file it writes
  return ::fchmod(fd, attributes.permissions) == 0 ? 0 : errno;
}

std::filesystem::path FolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

// The rename is durable once the folder itself is flushed.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path)
    : path_(path), temporary_((FolderOf(path) / kTemporaryPattern).string()) {
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) FailToWrite(path_, errno);
  pending_ = std::make_unique<RemovedOnInterrupt>(temporary_);
  buffer_.reserve(kBufferBytes);
}

AtomicFile::~AtomicFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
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

void AtomicFile::Commit() {
  if (error_ == 0) Flush();
  if (error_ == 0) error_ = GiveAttributes(fd_, AttributesFor(path_));
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  if (error_ == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) error_ = errno;
  if (error_ != 0) {
    ::unlink(temporary_.c_str());
    FailToWrite(path_, error_);
  }
  pending_.reset();
  SyncFolder(FolderOf(path_));
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  AtomicFile file(path);
  file.Write(contents);
  file.Commit();
}

}  // namespace host::io
