// Where tolv-host writes its own outputs (--save, --render, --action-log): where a shell's `>`
// would put them. A path that leads, through links, to a FIFO or a character device is written
// into it (a FIFO waits for its reader, as `>` does); one that names a descriptor of this process,
// by its spelling (/dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, as a shell reads them, whether
// or not they stand in the file system) or through links into its folder of open descriptors
// (/proc/self/fd/N), is written into that descriptor, whatever it is: a pipe, a terminal, a socket,
// a regular file from its offset on, which then ends where the output ended when it held more past
// that offset as the process started (and wasn't opened to append). Only a descriptor that the
// process was started with, open for writing, is written into, never one it opened itself
// (HoldNamedDescriptors). Whatever the process printed goes out before an output is opened. A block
// device there, or a socket at the path, is refused and left as it is, and so is, in a folder with
// the sticky bit that others may write, another user's FIFO or device. Anything else (a regular
// file, a link to one or to nothing, nothing) is written as every file is (AtomicFile.h).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "io/AtomicFile.h"
#include "io/FileDescriptor.h"

namespace host::io {

// The failure of an output into a pipe or FIFO whose reader has gone (EPIPE).
class ReaderGone : public std::runtime_error {
 public:
  explicit ReaderGone(const std::string& path);
};

// A descriptor written into, and whether what follows the output there is cut.
struct OutputStream {
  FileDescriptor descriptor;
  bool endsAtOutput = false;
};

class OutputFile {
 public:
  // Throws std::runtime_error naming the path when it may not be written.
  explicit OutputFile(const std::string& path);

  // Never throws: the first failure is kept for Commit.
  void Write(std::string_view bytes);
  // Puts a file in place, or sends what is left of a stream's (and ends a regular file behind a
  // descriptor there when it held more). Throws std::runtime_error naming the path when anything
  // failed, ReaderGone when a reader went; what went into a stream stays there.
  void Commit();

 private:
  void Send(std::string_view bytes);

  std::string path_;
  // The stream written into, or else the file written beside the path.
  OutputStream stream_;
  std::unique_ptr<AtomicFile> file_;
  std::string buffer_;
  int error_ = 0;
};

// The whole contents at once, as OutputFile writes them.
void WriteOutput(const std::string& path, std::string_view contents);

// Takes, for the outputs to come, each descriptor of this process that one of the paths names: a
// duplicate of it, or the failure of one that isn't open for writing (EBADF). A regular file that
// holds more past the descriptor's offset now, not open to append, is to end where the output
// ends; any other is never cut, so that nothing another process writes there meanwhile is lost.
// Called before the process opens anything of its own (documents, plug-ins), so that a name of any
// other descriptor is refused when the output is written ("it names no descriptor the process was
// started with").
void HoldNamedDescriptors(const std::vector<std::string>& paths);

// Writes all the bytes into the stream, waiting while one open without blocking takes none: 0, or
// the errno of the failure.
int WriteWhole(int stream, std::string_view bytes);

}  // namespace host::io
