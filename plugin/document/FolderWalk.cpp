#include "FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// The entry's kind, from the listing or else from the entry itself.
unsigned char KindOf(int folder, const ListedEntry& entry) {
  if (entry.kind != DT_UNKNOWN) return entry.kind;
  struct stat status {};
  if (::fstatat(folder, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
  return IFTODT(status.st_mode);
}

// A folder the walk is in: the entries still to visit, and its name in the folder above.
struct Level {
  std::vector<ListedEntry> rest;
  std::string name;
};

// Goes down into the subfolder and lists it.
bool Descend(FolderCursor& cursor, FolderVisitor& visitor, std::vector<Level>& levels, std::string name) {
  if (!cursor.Down(name) || !visitor.Entered(cursor.get())) return false;
  std::optional<std::vector<ListedEntry>> listed = ListFolder(cursor.get());
  if (!listed) return false;
  levels.push_back({std::move(*listed), std::move(name)});
  return true;
}

// Goes back up from the folder whose entries were all visited.
bool Ascend(FolderCursor& cursor, FolderVisitor& visitor, std::vector<Level>& levels) {
  const std::string name = std::move(levels.back().name);
  levels.pop_back();
  OwnedDescriptor above = cursor.Above();
  if (!above.valid() || !visitor.Leaving(cursor.get())) return false;
  cursor.Climb(std::move(above));
  return visitor.Left(cursor.get(), name);
}

}  // namespace

std::optional<std::vector<ListedEntry>> ListFolder(int folder) {
  // A listing of its own, from the start whatever was read through the folder's descriptor before.
  const int own = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return std::nullopt;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(own), ::closedir);
  if (!listing) {
    ::close(own);
    return std::nullopt;
  }
  ::rewinddir(listing.get());
  std::vector<ListedEntry> entries;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing.get());
    if (entry == nullptr) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") entries.push_back({std::string(name), entry->d_type});
  }
  // readdir ends the listing with a null entry both at its end and on an error, which only errno tells.
  if (errno != 0) return std::nullopt;
  return entries;
}

bool FolderCursor::Down(const std::string& name) {
  struct stat here {};
  if (::fstat(at_.get(), &here) != 0) return false;
  OwnedDescriptor below(::openat(at_.get(), name.c_str(), kFolderFlags | O_NOFOLLOW));
  if (!below.valid()) return false;
  above_.emplace_back(here.st_dev, here.st_ino);
  at_ = std::move(below);
  return true;
}

OwnedDescriptor FolderCursor::Above() const {
  if (above_.empty()) return OwnedDescriptor(-1);
  OwnedDescriptor above(::openat(at_.get(), "..", kFolderFlags));
  struct stat status {};
  if (!above.valid() || ::fstat(above.get(), &status) != 0 || std::pair(status.st_dev, status.st_ino) != above_.back())
    return OwnedDescriptor(-1);
  return above;
}

void FolderCursor::Climb(OwnedDescriptor above) {
  at_ = std::move(above);
  above_.pop_back();
}

bool FolderCursor::Up() {
  OwnedDescriptor above = Above();
  if (!above.valid()) return false;
  Climb(std::move(above));
  return true;
}

bool WalkFolder(int top, FolderVisitor& visitor) {
  FolderCursor cursor(OwnedDescriptor(::fcntl(top, F_DUPFD_CLOEXEC, 0)));
  std::optional<std::vector<ListedEntry>> listed = cursor.get() >= 0 ? ListFolder(cursor.get()) : std::nullopt;
  if (!listed) return false;
  std::vector<Level> levels{{std::move(*listed), ""}};
  for (;;) {
    if (levels.back().rest.empty()) {
      if (levels.size() == 1) return true;
      if (!Ascend(cursor, visitor, levels)) return false;
      continue;
    }
    ListedEntry entry = std::move(levels.back().rest.back());
    levels.back().rest.pop_back();
    entry.kind = KindOf(cursor.get(), entry);
    const FolderVisitor::Step step = visitor.Visit(cursor.get(), entry);
    if (step == FolderVisitor::Step::kFail) return false;
    if (step == FolderVisitor::Step::kDown && !Descend(cursor, visitor, levels, std::move(entry.name))) return false;
  }
}
