// Writing a file so that it is either wholly replaced or left as it was: the contents go to a new
// file in the same folder, are flushed to the disk and renamed over the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "io/InterruptCleanup.h"

namespace host::io {

// A file being written in pieces, as they are made, through a buffer. Nothing is at the path
// until Commit; a file never committed is removed and the old one stays.
class AtomicFile {
 public:
  // Throws std::runtime_error naming the path when the new file can't be made.
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Never throws: the first failure is kept for Commit, and later pieces are dropped.
  void Write(std::string_view bytes);
  // For writers that go back over what they wrote (libtiff rewrites its directory): bytes at an
  // offset of the new file, after whatever Write left in the buffer. Never throw; ReadAt gives the
  // count read, 0 past the end or once anything failed, and a failed WriteAt is kept for Commit.
  // Write goes on where the last Write ended, whatever WriteAt wrote.
  size_t ReadAt(uint64_t offset, void* bytes, size_t size);
  void WriteAt(uint64_t offset, std::string_view bytes);
  // Replaces the file at the path (or creates it, with the permissions a new file gets). Throws
  // std::runtime_error naming the path when anything failed; the old file is then untouched.
  void Commit();

 private:
  void Flush();
  void WriteOut(std::string_view bytes);

  std::string path_;
  std::string temporary_;
  int fd_ = -1;
  int error_ = 0;
  std::string buffer_;
  // The temporary file, listed for removal while it may be left behind by an interruption.
  std::unique_ptr<RemovedOnInterrupt> pending_;
};

// The whole contents at once, as AtomicFile writes them.
void WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace host::io
