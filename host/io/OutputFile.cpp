#include "OutputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>

#include "DescriptorNames.h"
#include "StickyFolders.h"

namespace host::io {
namespace {

constexpr size_t kBufferBytes = size_t{256} * 1024;
// Duplicates never take the number of a standard stream.
constexpr int kLowestDuplicate = 3;

// A descriptor that the process was started with and an output names: a duplicate taken then, or
// why there is none (it wasn't open).
struct Held {
  FileDescriptor duplicate;
  int error = 0;
};

std::map<int, Held>& HeldDescriptors() {
  static std::map<int, Held> held;
  return held;
}

// Where the links at the path's last name end. A name in this process's folder of open descriptors
// is not followed: its link names an open file, which may be no path at all (a pipe).
FolderAndName FollowLastName(const std::string& path) {
  return FollowLinks(OpenFolderOf(path), [](const FolderAndName& reached, std::string_view) {
    return IsOwnDescriptorFolder(reached.folder.get());
  });
}

// The descriptor of this process that the name stands for, when it is one in its folder of open
// descriptors: its number, or -1 for a name there that is no number.
std::optional<int> DescriptorAt(const FolderAndName& last) {
  if (!last.folder.valid() || !IsOwnDescriptorFolder(last.folder.get())) return std::nullopt;
  return DescriptorNumber(last.name).value_or(-1);
}

// The descriptor of this process that the path names, by its spelling or through links into its
// folder of open descriptors; the folders walked are closed again.
std::optional<int> NamedDescriptor(const std::string& path) {
  if (const std::optional<int> spelled = SpelledDescriptor(path)) return spelled;
  return DescriptorAt(FollowLastName(path));
}

// The descriptor numbered so that the process was started with, duplicated; refused when it isn't
// one (or wasn't open then) or holds a block device.
FileDescriptor DuplicateDescriptor(const std::string& path, int number) {
  if (number < 0) FailToWrite(path, "it names no descriptor");
  const auto held = HeldDescriptors().find(number);
  if (held == HeldDescriptors().end()) FailToWrite(path, "it names no descriptor the process was started with");
  if (!held->second.duplicate.valid()) FailToWrite(path, std::strerror(held->second.error));
  FileDescriptor stream(::fcntl(held->second.duplicate.get(), F_DUPFD_CLOEXEC, kLowestDuplicate));
  struct stat status {};
  if (!stream.valid() || ::fstat(stream.get(), &status) != 0) FailToWrite(path, std::strerror(errno));
  if (S_ISBLK(status.st_mode)) FailToWrite(path, "it leads to a block device");
  return stream;
}

// The FIFO or character device at the name in the folder, opened for writing; invalid for anything
// else but a block device or a socket, which are refused.
FileDescriptor OpenNode(const std::string& path, int folder, const std::string& name) {
  struct stat entry {};
  struct stat holder {};
  if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return FileDescriptor();
  if (S_ISBLK(entry.st_mode) || S_ISSOCK(entry.st_mode))
    FailToWrite(path, "it leads to " + std::string(NodeKind(entry.st_mode)));
  if (!S_ISFIFO(entry.st_mode) && !S_ISCHR(entry.st_mode)) return FileDescriptor();
  if (::fstat(folder, &holder) != 0 || !MayReplace(holder, entry)) FailToWrite(path, std::strerror(EACCES));
  FileDescriptor stream(::openat(folder, name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (!stream.valid() || ::fstat(stream.get(), &opened) != 0) FailToWrite(path, std::strerror(errno));
  if (opened.st_dev != entry.st_dev || opened.st_ino != entry.st_ino)
    FailToWrite(path, "its folder changed while it was opened");
  return stream;
}

// The stream the path leads to, opened for writing; invalid when it leads to none. What the
// process printed goes out before: a FIFO may wait long for its reader, and an output into its own
// standard output follows it.
FileDescriptor OpenStream(const std::string& path) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  if (const std::optional<int> spelled = SpelledDescriptor(path)) return DuplicateDescriptor(path, *spelled);
  const FolderAndName last = FollowLastName(path);
  if (const std::optional<int> number = DescriptorAt(last)) return DuplicateDescriptor(path, *number);
  if (!last.folder.valid()) return FileDescriptor();
  return OpenNode(path, last.folder.get(), last.name);
}

// Waits until the descriptor, open without blocking, takes more.
bool WaitUntilWritable(int stream) {
  pollfd writable{.fd = stream, .events = POLLOUT, .revents = 0};
  return ::poll(&writable, 1, -1) >= 0 || errno == EINTR;
}

// A regular file the output went into at its offset ends where the output ended, so that nothing of
// what it held before follows the output; one opened to append keeps what it held. 0 or the errno
// of the failure.
int EndFileAtOutput(int stream) {
  struct stat status {};
  if (::fstat(stream, &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return 0;
  const int flags = ::fcntl(stream, F_GETFL);
  if (flags < 0) return errno;
  if ((flags & O_APPEND) != 0) return 0;
  const off_t end = ::lseek(stream, 0, SEEK_CUR);
  return end >= 0 && ::ftruncate(stream, end) == 0 ? 0 : errno;
}

}  // namespace

void HoldNamedDescriptors(const std::vector<std::string>& paths) {
  // Every number named is looked at before any duplicate is made: a duplicate takes the lowest free
  // number, which a later output may name, and must not pass for a descriptor the process was
  // started with.
  for (const std::string& path : paths) {
    const std::optional<int> number = NamedDescriptor(path);
    if (!number || *number < 0 || HeldDescriptors().contains(*number)) continue;
    Held held;
    if (::fcntl(*number, F_GETFD) < 0) held.error = errno;
    HeldDescriptors().emplace(*number, std::move(held));
  }
  for (auto& [number, held] : HeldDescriptors()) {
    if (held.error != 0) continue;
    held.duplicate = FileDescriptor(::fcntl(number, F_DUPFD_CLOEXEC, kLowestDuplicate));
    if (!held.duplicate.valid()) held.error = errno;
  }
}

int WriteWhole(int stream, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(stream, bytes.data(), bytes.size());
    if (written >= 0) bytes.remove_prefix(static_cast<size_t>(written));
    else if (errno == EAGAIN && WaitUntilWritable(stream)) continue;
    else if (errno != EINTR) return errno;
  }
  return 0;
}

OutputFile::OutputFile(const std::string& path) : path_(path), stream_(OpenStream(path)) {
  if (!stream_.valid()) file_ = std::make_unique<AtomicFile>(path);
}

void OutputFile::Write(std::string_view bytes) {
  if (file_) return file_->Write(bytes);
  if (buffer_.size() + bytes.size() > kBufferBytes) {
    Send(buffer_);
    buffer_.clear();
  }
  if (bytes.size() >= kBufferBytes) return Send(bytes);
  buffer_.append(bytes);
}

void OutputFile::Send(std::string_view bytes) {
  if (error_ == 0) error_ = WriteWhole(stream_.get(), bytes);
}

void OutputFile::Commit() {
  if (file_) return file_->Commit();
  Send(buffer_);
  buffer_.clear();
  if (error_ == 0) error_ = EndFileAtOutput(stream_.get());
  if (error_ != 0) FailToWrite(path_, std::strerror(error_));
}

void WriteOutput(const std::string& path, std::string_view contents) {
  OutputFile file(path);
  file.Write(contents);
  file.Commit();
}

}  // namespace host::io
