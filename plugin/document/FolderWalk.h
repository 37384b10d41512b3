// Walks through a tree of folders that hold a few descriptors however deep the tree is: each folder
// is listed whole as it is entered, the walk goes down by name without following links and back up
// through "..", which must still be the folder it came down from.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "OwnedDescriptor.h"

// An entry of a folder: its name and its kind (DT_REG, DT_DIR, DT_LNK, ...).
struct ListedEntry {
  std::string name;
  unsigned char kind;
};
// The entries of the open folder but "." and ".."; nothing when any part of the listing fails.
std::optional<std::vector<ListedEntry>> ListFolder(int folder);

// An open folder that moves down into a subfolder and back up, holding one descriptor.
class FolderCursor {
 public:
  explicit FolderCursor(OwnedDescriptor top) : at_(std::move(top)) {}
  int get() const { return at_.get(); }
  // Into the subfolder of that name, never through a link.
  bool Down(const std::string& name);
  // The folder it came down from, open; invalid at the top, or when ".." is another folder now.
  OwnedDescriptor Above() const;
  // Into the folder Above gave.
  void Climb(OwnedDescriptor above);
  bool Up();

 private:
  OwnedDescriptor at_;
  // The device and inode of each folder it came down from, the nearest last.
  std::vector<std::pair<dev_t, ino_t>> above_;
};

// What a walk does in the folders it goes through.
class FolderVisitor {
 public:
  enum class Step { kNext, kDown, kFail };
  virtual ~FolderVisitor() = default;
  // An entry of the open folder, its kind looked up where the listing did not tell it (DT_UNKNOWN
  // when it can't be): kDown goes into it, a subfolder.
  virtual Step Visit(int folder, const ListedEntry& entry) = 0;
  // A subfolder just gone into, before its entries are visited.
  virtual bool Entered(int /*folder*/) { return true; }
  // A subfolder whose entries were all visited, the folder above already open again.
  virtual bool Leaving(int /*folder*/) { return true; }
  // The folder above, back in it from its subfolder of that name.
  virtual bool Left(int /*folder*/, const std::string& /*name*/) { return true; }
};
// Walks depth first through everything under the open folder, whose own hooks are not called.
// False as soon as a listing, a step down or up, or the visitor fails.
bool WalkFolder(int top, FolderVisitor& visitor);
