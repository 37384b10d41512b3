#include "OutputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "DescriptorNames.h"
#include "StickyFolders.h"

namespace host::io {
namespace {

constexpr size_t kBufferBytes = size_t{256} * 1024;

// The descriptor that a name in this process's folder of descriptors stands for, duplicated. What
// the process wrote to its own streams goes out first, so that the output follows it.
FileDescriptor DuplicateDescriptor(const std::string& path, const std::string& name) {
  int number = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size() || number < 0)
    FailToWrite(path, "it names no descriptor");
  FileDescriptor stream(::fcntl(number, F_DUPFD_CLOEXEC, 0));
  struct stat status {};
  if (!stream.valid() || ::fstat(stream.get(), &status) != 0) FailToWrite(path, std::strerror(errno));
  if (S_ISBLK(status.st_mode)) FailToWrite(path, "it leads to a block device");
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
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

// Where the links at the path's last name end. A name in this process's folder of open descriptors
// is not followed: its link names an open file, which may be no path at all (a pipe).
FolderAndName FollowLastName(const std::string& path) {
  return FollowLinks(OpenFolderOf(path), [](const FolderAndName& reached, std::string_view) {
    return IsOwnDescriptorFolder(reached.folder.get());
  });
}

// The stream the path leads to, opened for writing; invalid when it leads to none.
FileDescriptor OpenStream(const std::string& path) {
  const FolderAndName last = FollowLastName(path);
  if (!last.folder.valid()) return FileDescriptor();
  if (IsOwnDescriptorFolder(last.folder.get())) return DuplicateDescriptor(path, last.name);
  return OpenNode(path, last.folder.get(), last.name);
}

// Waits until the descriptor, open without blocking, takes more.
bool WaitUntilWritable(int stream) {
  pollfd writable{.fd = stream, .events = POLLOUT, .revents = 0};
  return ::poll(&writable, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace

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
  while (error_ == 0 && !bytes.empty()) {
    const ssize_t written = ::write(stream_.get(), bytes.data(), bytes.size());
    if (written >= 0) bytes.remove_prefix(static_cast<size_t>(written));
    else if (errno == EAGAIN && WaitUntilWritable(stream_.get())) continue;
    else if (errno != EINTR) error_ = errno;
  }
}

void OutputFile::Commit() {
  if (file_) return file_->Commit();
  Send(buffer_);
  buffer_.clear();
  if (error_ != 0) FailToWrite(path_, std::strerror(error_));
}

void WriteOutput(const std::string& path, std::string_view contents) {
  OutputFile file(path);
  file.Write(contents);
  file.Commit();
}

}  // namespace host::io
