// Where tolv-host writes its own outputs (--save, --render, --action-log): where a shell's `>`
// would put them. A path that leads, through links, to a FIFO or a character device is written
// into it (a FIFO waits for its reader, as `>` does); one that leads into this process's folder of
// open descriptors (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written into that
// descriptor, whatever it is: a pipe, a terminal, a regular file at its offset, a socket. A block
// device there, or a socket at the path, is refused and left as it is, and so is, in a folder with
// the sticky bit that others may write, another user's FIFO or device. Anything else (a regular
// file, a link to one or to nothing, nothing) is written as every file is (AtomicFile.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "io/AtomicFile.h"
#include "io/FileDescriptor.h"

namespace host::io {

class OutputFile {
 public:
  // Throws std::runtime_error naming the path when it may not be written.
  explicit OutputFile(const std::string& path);

  // Never throws: the first failure is kept for Commit.
  void Write(std::string_view bytes);
  // Puts a file in place, or sends what is left of a stream's. Throws std::runtime_error naming
  // the path when anything failed; what went into a stream stays there.
  void Commit();

 private:
  void Send(std::string_view bytes);

  std::string path_;
  // The stream written into, or else the file written beside the path.
  FileDescriptor stream_;
  std::unique_ptr<AtomicFile> file_;
  std::string buffer_;
  int error_ = 0;
};

// The whole contents at once, as OutputFile writes them.
void WriteOutput(const std::string& path, std::string_view contents);

}  // namespace host::io
