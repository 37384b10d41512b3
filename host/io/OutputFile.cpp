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
// why there is none (it wasn't open for writing), and whether an output there cuts what follows it.
struct Held {
  OutputStream stream;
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
// one (or wasn't open for writing then) or holds a block device.
OutputStream DuplicateDescriptor(const std::string& path, int number) {
  if (number < 0) FailToWrite(path, "it names no descriptor");
  const auto held = HeldDescriptors().find(number);
  if (held == HeldDescriptors().end()) FailToWrite(path, "it names no descriptor the process was started with");
  const OutputStream& taken = held->second.stream;
  if (!taken.descriptor.valid()) FailToWrite(path, std::strerror(held->second.error));
  OutputStream stream{FileDescriptor(::fcntl(taken.descriptor.get(), F_DUPFD_CLOEXEC, kLowestDuplicate)),
                      taken.endsAtOutput};
  struct stat status {};
  if (!stream.descriptor.valid() || ::fstat(stream.descriptor.get(), &status) != 0)
    FailToWrite(path, std::strerror(errno));
  if (S_ISBLK(status.st_mode)) FailToWrite(path, "it leads to a block device");
  return stream;
}

// The FIFO or character device at the name in the folder, opened for writing; invalid for anything
// else but a block device or a socket, which are refused.
OutputStream OpenNode(const std::string& path, int folder, const std::string& name) {
  struct stat entry {};
  struct stat holder {};
  if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return OutputStream();
  if (S_ISBLK(entry.st_mode) || S_ISSOCK(entry.st_mode))
    FailToWrite(path, "it leads to " + std::string(NodeKind(entry.st_mode)));
  if (!S_ISFIFO(entry.st_mode) && !S_ISCHR(entry.st_mode)) return OutputStream();
  if (::fstat(folder, &holder) != 0 || !MayReplace(holder, entry)) FailToWrite(path, std::strerror(EACCES));
  FileDescriptor stream(::openat(folder, name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (!stream.valid() || ::fstat(stream.get(), &opened) != 0) FailToWrite(path, std::strerror(errno));
  if (opened.st_dev != entry.st_dev || opened.st_ino != entry.st_ino)
    FailToWrite(path, "its folder changed while it was opened");
  return OutputStream{std::move(stream), false};
}

// The stream the path leads to, opened for writing; invalid when it leads to none. What the
// process printed goes out before: a FIFO may wait long for its reader, and an output into its own
// standard output follows it.
OutputStream OpenStream(const std::string& path) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  if (const std::optional<int> spelled = SpelledDescriptor(path)) return DuplicateDescriptor(path, *spelled);
  const FolderAndName last = FollowLastName(path);
  if (const std::optional<int> number = DescriptorAt(last)) return DuplicateDescriptor(path, *number);
  if (!last.folder.valid()) return OutputStream();
  return OpenNode(path, last.folder.get(), last.name);
}

// Waits until the descriptor, open without blocking, takes more.
bool WaitUntilWritable(int stream) {
  pollfd writable{.fd = stream, .events = POLLOUT, .revents = 0};
  return ::poll(&writable, 1, -1) >= 0 || errno == EINTR;
}

// A descriptor named for outputs, as it is before it is taken: refused (EBADF) when it isn't open
// for writing, as a write would be. An output into a regular file there is to cut what follows it
// only when the file holds more past the offset now, and wasn't opened to append: a file that ends
// at the offset (a shell's `>`, a log others write at the same time) keeps all that is written
// after it. The size is read before the offset: another process's write through the same
// descriptor in between moves both on.
Held LookAtDescriptor(int number) {
  Held held;
  const int flags = ::fcntl(number, F_GETFL);
  struct stat status {};
  if (flags < 0 || ::fstat(number, &status) != 0) held.error = errno;
  else if ((flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_RDONLY) held.error = EBADF;
  if (held.error != 0) return held;
  held.stream.endsAtOutput =
      S_ISREG(status.st_mode) && (flags & O_APPEND) == 0 && status.st_size > ::lseek(number, 0, SEEK_CUR);
  return held;
}

// The file behind the descriptor ends at its offset, where the output ended. 0 or the errno of the
// failure.
int EndFileAtOutput(int stream) {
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
    if (number && *number >= 0 && !HeldDescriptors().contains(*number))
      HeldDescriptors().emplace(*number, LookAtDescriptor(*number));
  }
  for (auto& [number, held] : HeldDescriptors()) {
    if (held.error != 0) continue;
    held.stream.descriptor = FileDescriptor(::fcntl(number, F_DUPFD_CLOEXEC, kLowestDuplicate));
    if (!held.stream.descriptor.valid()) held.error = errno;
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

ReaderGone::ReaderGone(const std::string& path) : std::runtime_error(CannotBeWritten(path, std::strerror(EPIPE))) {}

OutputFile::OutputFile(const std::string& path) : path_(path), stream_(OpenStream(path)) {
  if (!stream_.descriptor.valid()) file_ = std::make_unique<AtomicFile>(path);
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
  if (error_ == 0) error_ = WriteWhole(stream_.descriptor.get(), bytes);
}

void OutputFile::Commit() {
  if (file_) return file_->Commit();
  Send(buffer_);
  buffer_.clear();
  if (error_ == 0 && stream_.endsAtOutput) error_ = EndFileAtOutput(stream_.descriptor.get());
  if (error_ == EPIPE) throw ReaderGone(path_);
  if (error_ != 0) FailToWrite(path_, std::strerror(error_));
}

void WriteOutput(const std::string& path, std::string_view contents) {
  OutputFile file(path);
  file.Write(contents);
  file.Commit();
}

}  // namespace host::io
