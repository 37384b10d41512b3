// A file opened for reading and writing in place, for the resolution patchers: reads and writes
// at offsets that must lie inside the file (its length never changes), and a close whose failure
// is reported, so that a patch is only called done once its bytes reached the file.
#pragma once

#include <cstdint>
#include <string>

#include "ByteFields.h"

class PatchFile {
 public:
  explicit PatchFile(const std::string& path);
  ~PatchFile();
  PatchFile(const PatchFile&) = delete;
  PatchFile& operator=(const PatchFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  std::uint64_t Size() const { return size_; }
  // The `count` bytes at `offset`; false when they do not all lie inside the file.
  bool ReadAt(std::uint64_t offset, std::uint64_t count, Bytes& bytes) const;
  // Overwrites bytes inside the file; false when they would pass its end or the write failed.
  bool WriteAt(std::uint64_t offset, const Bytes& bytes);
  // Flushes and closes; false when either failed. A file not closed this way is closed, unchecked,
  // when the object goes.
  bool Close();

 private:
  bool Inside(std::uint64_t offset, std::uint64_t count) const;

  int descriptor_ = -1;
  std::uint64_t size_ = 0;
};

// The error texts of a failed write and close, shared by the patchers.
inline constexpr const char* kCantWriteFile = "Can't write to a file";
inline constexpr const char* kCantCloseFile = "Can't close a file";

// Puts the message into the error text and gives false, for `return PatchFailure(...)`.
inline bool PatchFailure(std::string& error, const char* message) {
  error = message;
  return false;
}
