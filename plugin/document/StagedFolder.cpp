#include "StagedFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "FileBeside.h"
#include "FolderWalk.h"
#include "InterruptionsHeld.h"
#include "SharedFolders.h"

namespace {

// Every folder and file of a copy is this user's alone until the copy is in place.
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr size_t kLongestLinkText = 4096;
constexpr size_t kCopyChunkBytes = size_t{256} * 1024;

using Identity = std::pair<dev_t, ino_t>;
using FolderModes = std::unordered_map<ino_t, mode_t>;

Identity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

bool CopyLink(int from, int into, const std::string& name) {
  std::array<char, kLongestLinkText> text{};
  const ssize_t size = ::readlinkat(from, name.c_str(), text.data(), text.size() - 1);
  return size >= 0 && static_cast<size_t>(size) < text.size() - 1 && ::symlinkat(text.data(), into, name.c_str()) == 0;
}

bool WriteAll(int file, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(file, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// A chunk at a time; a large file stops between its chunks when an interruption comes (the walk
// looks for one between files).
bool CopyData(int from, int into, std::vector<char>& buffer) {
  for (;;) {
    const ssize_t count = ::read(from, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0;
    if (!WriteAll(into, buffer.data(), static_cast<size_t>(count))) return false;
    if (static_cast<size_t>(count) == buffer.size() && InterruptionPending()) return false;
  }
}

// A file of the copy is made under its own name, as nobody else can enter the copy yet, and given
// its mode at once. Not flushed: the whole copy is, once.
bool CopyRegularFile(int from, int into, const std::string& name, std::vector<char>& buffer) {
  // Without waiting for a writer, should a FIFO have taken the file's place since it was listed.
  const OwnedDescriptor source(::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!source.valid() || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const OwnedDescriptor copy(
      ::openat(into, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile));
  return copy.valid() && CopyData(source.get(), copy.get(), buffer) &&
         GiveMode(copy.get(), status.st_mode & kCopiedModeBits);
}

// Copies what the walk goes through in the source to the same place in the copy: files, links as
// links, folders made owner-only, their modes recorded for later; anything else fails the walk, as
// do the copy itself met in the source and an interruption.
class TreeCopy : public FolderVisitor {
 public:
  TreeCopy(int top, FolderModes& modes)
      : copy_(OwnedDescriptor(::fcntl(top, F_DUPFD_CLOEXEC, 0))), modes_(modes), buffer_(kCopyChunkBytes) {
    struct stat status {};
    if (::fstat(top, &status) == 0) top_ = IdentityOf(status);
  }

  Step Visit(int folder, const ListedEntry& entry) override {
    if (InterruptionPending()) return Step::kFail;
    const int into = copy_.get();
    switch (entry.kind) {
      case DT_LNK: return CopyLink(folder, into, entry.name) ? Step::kNext : Step::kFail;
      case DT_REG: return CopyRegularFile(folder, into, entry.name, buffer_) ? Step::kNext : Step::kFail;
      case DT_DIR:
        return ::mkdirat(into, entry.name.c_str(), kPrivateFolder) == 0 && copy_.Down(entry.name) ? Step::kDown
                                                                                                  : Step::kFail;
      default: return Step::kFail;
    }
  }
  bool Entered(int folder) override {
    struct stat source {};
    struct stat copy {};
    if (::fstat(folder, &source) != 0 || IdentityOf(source) == top_ || ::fstat(copy_.get(), &copy) != 0) return false;
    modes_[copy.st_ino] = source.st_mode & kCopiedModeBits;
    return true;
  }
  bool Leaving(int /*folder*/) override { return copy_.Up(); }

 private:
  FolderCursor copy_;
  Identity top_{};
  FolderModes& modes_;
  std::vector<char> buffer_;
};

// Gives each folder walked its recorded mode once everything below it has its own: a folder that
// becomes read-only or closed is past needing to be written or entered.
class ModeGiving : public FolderVisitor {
 public:
  explicit ModeGiving(const FolderModes& modes) : modes_(modes) {}

  Step Visit(int /*folder*/, const ListedEntry& entry) override {
    return entry.kind == DT_DIR ? Step::kDown : Step::kNext;
  }
  bool Leaving(int folder) override {
    struct stat status {};
    if (::fstat(folder, &status) != 0) return false;
    const auto mode = modes_.find(status.st_ino);
    return mode != modes_.end() && GiveMode(folder, mode->second);
  }

 private:
  const FolderModes& modes_;
};

// Removes everything under the folder walked.
class Removal : public FolderVisitor {
 public:
  Step Visit(int folder, const ListedEntry& entry) override {
    if (entry.kind == DT_DIR) return Step::kDown;
    return ::unlinkat(folder, entry.name.c_str(), 0) == 0 ? Step::kNext : Step::kFail;
  }
  bool Left(int folder, const std::string& name) override {
    return ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
  }
};

// Whether the folder just made in the holder, open as `made`, is the one made there and not one
// another user put in its place: this user's and owner-only. A volume that keeps no modes or owners
// of its own (exFAT) gives its folders fixed ones, and a remote one may give its own owner: there
// the folder must read back as another folder this user makes beside it does.
bool IsMadeHere(int holder, int made) {
  struct stat status {};
  if (::fstat(made, &status) != 0) return false;
  if (status.st_uid == ::geteuid() && (status.st_mode & 077) == 0) return true;
  const std::optional<struct stat> fresh = NewEntryStatus(holder, NewEntry::kFolder);
  return fresh && status.st_uid == fresh->st_uid && (status.st_mode & 07777) == (fresh->st_mode & 07777);
}

// Removes the folder IsMadeHere refused, while the name still holds it and it may be removed: empty,
// as it was just made, unless another user's stands there.
void RemoveRefused(int holder, const std::string& name, int made) {
  struct stat folder {};
  struct stat above {};
  if (NameHolds(holder, name, made) && ::fstat(made, &folder) == 0 && ::fstat(holder, &above) == 0 &&
      MayReplace(above, folder))
    ::unlinkat(holder, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

StagedFolder::StagedFolder(int holder) : holder_(holder) {
  const std::optional<std::string> made = MakeUnderFreshName(
      [holder](const std::string& drawn) { return ::mkdirat(holder, drawn.c_str(), kPrivateFolder) == 0; });
  if (!made) return;
  OwnedDescriptor top(::openat(holder, made->c_str(), kFolderFlags));
  if (!top.valid()) {
    ::unlinkat(holder, made->c_str(), AT_REMOVEDIR);
    return;
  }
  if (!IsMadeHere(holder, top.get())) {
    RemoveRefused(holder, *made, top.get());
    return;
  }
  name_ = *made;
  top_ = std::move(top);
}

StagedFolder::~StagedFolder() {
  if (top_.valid() && !placed_) Remove();
}

bool StagedFolder::Fill(int source) {
  if (!top_.valid()) return false;
  TreeCopy copy(top_.get(), modes_);
  // An interruption that came during the flush, which may take seconds, still stops the copy.
  return WalkFolder(source, copy) && ::syncfs(top_.get()) == 0 && !InterruptionPending();
}

bool StagedFolder::PutInPlace(const std::string& name, const CopyDestination& destination) {
  // Where others may write the holder without the sticky bit, one may have put a folder of theirs
  // under the copy's name just before the rename, which then took theirs to the destination: that
  // is no success, and the copy, wherever it went, is emptied.
  if (!Rename(name, destination) || !NameHolds(holder_, name, top_.get())) return false;
  placed_ = true;
  ModeGiving modes(modes_);
  const bool given = WalkFolder(top_.get(), modes) && GiveMode(top_.get(), destination.mode);
  return FlushFolder(holder_) && given;
}

// Over the empty folder looked at, or to a name still free.
bool StagedFolder::Rename(const std::string& name, const CopyDestination& destination) const {
  if (!NameHolds(holder_, name_, top_.get())) return false;
  if (destination.emptyFolder.valid())
    return NameHolds(holder_, name, destination.emptyFolder.get()) &&
           ::renameat(holder_, name_.c_str(), holder_, name.c_str()) == 0;
  if (::renameat2(holder_, name_.c_str(), holder_, name.c_str(), RENAME_NOREPLACE) == 0) return true;
  // A volume that can't refuse a taken name that way (sshfs, exFAT) gets a rename just after a look.
  return errno == EINVAL && RenameAfterLookingFree(holder_, name_, name);
}

void StagedFolder::Remove() {
  Removal removal;
  if (WalkFolder(top_.get(), removal) && NameHolds(holder_, name_, top_.get()))
    ::unlinkat(holder_, name_.c_str(), AT_REMOVEDIR);
}
