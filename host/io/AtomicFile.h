// Writing a file so that it is either wholly replaced or left as it was: the contents go to a new
// file in the same folder, owner-only, are flushed to the disk and renamed over the target; only
// then, on its open descriptor, is the file given the owner and mode it takes over, so that nobody
// else can open it before it is in place.
//
// What it takes over is read once, before it is written: the mode (but a set-user-ID or
// set-group-ID bit), owner and group of the regular file at the target (the owner where this user
// may give it), or the mode of the regular file a link there points to (the link itself is
// replaced, what it points to stays); in the place of anything else, or of nothing, a new file's
// mode under the umask. A folder at the target is never replaced, nor a FIFO, socket or device,
// or a link to one of those, which is not opened either; nor a name that leads into a process's
// descriptors (DescriptorNames.h: /proc/PID/fd/N, /dev/stdout, a link to one), whatever the
// descriptor holds, which leaves every link as it was; nor, in a folder other users may write
// with the sticky bit, anything of another user's, nor is another user's link followed on the way
// there (StickyFolders.h). Just before the rename the target must still hold what was read,
// or still nothing, and the new file's name must still name it; otherwise the write fails and
// leaves the target as it was. In a folder other users may write without the sticky bit they may
// still swap the target between that last look and the rename: the new file then replaces theirs.
//
// The folder is reached through a path descriptor, so that a folder this user may write but not
// read (a drop box) takes the file; only its flush is left out there. On a volume that can't rename
// to a free name only (sshfs, exFAT), the new file is linked there instead, and where it can't link
// either (exFAT) renamed just after a look that the name is still free, which a shared sticky
// folder refuses. A volume that keeps no modes or owners of its own keeps its fixed ones, and one
// that refuses to change a mode (EPERM, EACCES, ENOSYS, EOPNOTSUPP) leaves the file the mode it
// gives it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "io/FileDescriptor.h"
#include "io/InterruptCleanup.h"

namespace host::io {

// A file being written in pieces, as they are made, through a buffer. Nothing is at the path
// until Commit; a file never committed is removed and the old one stays.
class AtomicFile {
 public:
  // Throws std::runtime_error naming the path when no file may be put there, or the new file
  // can't be made.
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
  // Replaces the file at the path (or creates it). Throws std::runtime_error naming the path when
  // anything failed: the old file is then untouched, unless only what follows the rename failed
  // (giving the file its owner and mode, flushing the folder), which leaves the new file in place.
  void Commit();

 private:
  // What stood at the target before it was written, and what the new file takes over of it.
  struct Replaced {
    // The entry itself (a link's own), held open so that its inode can't be freed and given to a
    // file put there meanwhile; invalid when nothing stood there.
    FileDescriptor entry;
    mode_t mode = 0;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
  };

  Replaced LookAtTarget() const;
  void CreateNewFile();
  void Flush();
  void WriteOut(std::string_view bytes);
  const char* PutInPlace() const;
  void Discard();

  std::string path_;
  FileDescriptor folder_;
  // The target's name and the new file's in the folder.
  std::string name_;
  std::string temporary_;
  Replaced replaced_;
  int fd_ = -1;
  int error_ = 0;
  std::string buffer_;
  // The new file, listed for removal while it may be left behind by an interruption.
  std::unique_ptr<RemovedOnInterrupt> pending_;
};

// What a FIFO, a socket or a device (a node, which no file replaces) is called in a message;
// nullptr for anything else.
const char* NodeKind(mode_t mode);
// What every writer of files says of a failure: "PATH: cannot be written: REASON".
std::string CannotBeWritten(const std::string& path, const std::string& reason);
// Throws a std::runtime_error saying so.
[[noreturn]] void FailToWrite(const std::string& path, const std::string& reason);

// The whole contents at once, as AtomicFile writes them.
void WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace host::io
