/*
 * Reads and overwrites byte ranges in an existing regular file without changing its length. The
 * size is taken once at opening, and each access is checked against it. Close is what reports
 * whether the data reached the disk; the destructor just releases the descriptor.
 */
#include "PatchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

namespace {

// pread and pwrite may move fewer bytes than asked; this loops until all moved or one fails.
template <typename Byte, typename Move>
bool MoveFully(Move move, int descriptor, Byte* data, std::uint64_t count, std::uint64_t offset) {
  while (count > 0) {
    const ssize_t moved = move(descriptor, data, count, static_cast<off_t>(offset));
    if (moved < 0 && errno == EINTR) continue;
    // Zero bytes moved counts as failure, since repeating such a call could loop forever.
    if (moved <= 0) return false;
    data += moved;
    count -= static_cast<std::uint64_t>(moved);
    offset += static_cast<std::uint64_t>(moved);
  }
  return true;
}

bool ReadFully(int descriptor, std::uint8_t* data, std::uint64_t count, std::uint64_t offset) {
  return MoveFully(pread, descriptor, data, count, offset);
}

bool WriteFully(int descriptor, const std::uint8_t* data, std::uint64_t count, std::uint64_t offset) {
  return MoveFully(pwrite, descriptor, data, count, offset);
}

}  // namespace

PatchFile::PatchFile(const std::string& path) {
  // There is no create flag, so a missing file leaves the object closed.
  descriptor_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor_ < 0) return;
  struct stat status {};
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor_);
    descriptor_ = -1;
    return;
  }
  size_ = static_cast<std::uint64_t>(status.st_size);
}

PatchFile::~PatchFile() {
  if (IsOpen()) close(descriptor_);
}

bool PatchFile::Inside(std::uint64_t offset, std::uint64_t count) const {
  // Subtracting avoids overflow: with size 10 and offset 8, a count of 3 exceeds the remaining 2.
  return IsOpen() && offset <= size_ && count <= size_ - offset &&
         offset + count <= static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
}

bool PatchFile::ReadAt(std::uint64_t offset, std::uint64_t count, Bytes& bytes) const {
  if (!Inside(offset, count)) return false;
  // A separate buffer leaves the caller's bytes untouched when the read fails.
  Bytes read(count);
  if (!ReadFully(descriptor_, read.data(), count, offset)) return false;
  bytes = std::move(read);
  return true;
}

bool PatchFile::WriteAt(std::uint64_t offset, const Bytes& bytes) {
  // A failed write may already have changed part of the range.
  return Inside(offset, bytes.size()) && WriteFully(descriptor_, bytes.data(), bytes.size(), offset);
}

bool PatchFile::Close() {
  if (!IsOpen()) return false;
  const bool synced = fsync(descriptor_) == 0;
  const bool closed = close(descriptor_) == 0;
  // Cleared even after a failure, so the destructor won't close the descriptor twice.
  descriptor_ = -1;
  return synced && closed;
}
