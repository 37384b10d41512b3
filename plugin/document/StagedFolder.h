// A folder copy made beside its destination under a name of its own. Every folder in it stays
// owner-only while it is filled, so that nobody else can enter it and it can still be removed
// whatever it holds; it is flushed to the disk once, renamed into place, and only then are its
// folders given the modes of the source's, the deepest first. Unless it is put in place it is
// removed again, however deep it goes.
#pragma once

#include <sys/stat.h>

#include <string>
#include <unordered_map>

#include "OwnedDescriptor.h"

// What a copy keeps of a file's or a folder's mode: the permissions and the sticky bit; set-ID
// bits are no copy's.
inline constexpr mode_t kCopiedModeBits = 01777;

// What the copy takes the place of and the mode it gets there: nothing, or an empty folder, held
// open so that its inode can't be freed and given to another folder meanwhile.
struct CopyDestination {
  OwnedDescriptor emptyFolder{-1};
  mode_t mode = 0;
};

class StagedFolder {
 public:
  // Makes the copy's folder in the open folder `holder`; one that reads back as another user's is
  // removed again and fills nothing.
  explicit StagedFolder(int holder);
  ~StagedFolder();
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  // Copies everything in the open source folder into the copy, files with their modes (set-ID
  // bits dropped) and links as links, and flushes it to the disk. False for a FIFO, socket or
  // device anywhere, a listing or a read that fails, the copy itself met in the source, or an
  // interruption that came before the flush ended.
  bool Fill(int source);
  // Renames the copy to the name in the holder, over what the destination was looked at to be;
  // once there, its folders get their modes, the copy itself last, and the rename is flushed.
  // False when any of it fails, the copy in place or not.
  bool PutInPlace(const std::string& name, const CopyDestination& destination);

 private:
  bool Rename(const std::string& name, const CopyDestination& destination) const;
  void Remove();

  int holder_;
  std::string name_;
  OwnedDescriptor top_{-1};
  // The mode each folder of the copy takes once it is in place, by inode.
  std::unordered_map<ino_t, mode_t> modes_;
  bool placed_ = false;
};
