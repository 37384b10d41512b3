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

[[noreturn]] void FailToWrite(const std::string& path, int error) {
  throw std::runtime_error(path + ": cannot be written: " + std::strerror(error));
}

// The target's permissions and owner when it exists; otherwise a new file's permissions under
// the umask, and this user as the owner.
struct Attributes {
  mode_t permissions = 0;
  uid_t owner = static_cast<uid_t>(-1);
  gid_t group = static_cast<gid_t>(-1);
};

Attributes AttributesFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return {existing.st_mode & 07777, existing.st_uid, existing.st_gid};
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return {0666 & ~mask};
}

// 0 or the errno of the first failing step.
int WriteAll(int fd, const std::string& contents) {
  for (size_t written = 0; written < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    written += size_t(n);
  }
  return 0;
}

// The owner is given back where this user may (a group of its own at least); the permissions always.
int FillAndClose(int fd, const std::string& contents, const Attributes& attributes) {
  int error = WriteAll(fd, contents);
  const bool owned = ::fchown(fd, attributes.owner, attributes.group) == 0 ||
                     ::fchown(fd, static_cast<uid_t>(-1), attributes.group) == 0;
  static_cast<void>(owned);  // not owned: the file stays this user's, as any file it writes
  if (error == 0 && ::fchmod(fd, attributes.permissions) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The rename is durable once the folder itself is flushed.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& contents) {
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const Attributes attributes = AttributesFor(path);
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) FailToWrite(path, errno);
  const RemovedOnInterrupt pending(temporary);
  int error = FillAndClose(fd, contents, attributes);
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    FailToWrite(path, error);
  }
  SyncFolder(folder);
}

}  // namespace host::io
