// A file descriptor that closes when it goes.
#pragma once

#include <unistd.h>

#include <utility>

namespace host::io {

// Moves hand over ownership, and declaring them leaves the class without a copy constructor, so
// one object at most closes a descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  // The swap gives the argument the old descriptor, which closes as the argument is destroyed.
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

}  // namespace host::io
