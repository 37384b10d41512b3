// Folders that other users may write too. In one with the sticky bit (such as /tmp) each user may
// remove only their own entries, so another user may plant a file, a folder or a link under the
// name a write is about to take, or on the path to it. What another user planted there is neither
// replaced nor followed, by any user, the superuser included: the rule the kernel's
// protected-regular and protected-symlinks settings give, whether they are on or not.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileDescriptor.h"

namespace host::io {

// Whether others may add entries to the folder, and the sticky bit keeps them from removing each
// other's.
bool IsSharedSticky(const struct stat& folder);
// Whether this user may put something in the place of the entry of the folder: anything, unless
// the folder is shared and sticky; there only its own entries.
bool MayReplace(const struct stat& folder, const struct stat& entry);

// Renames `from` to `to` in the folder just after a look that `to` is still free, for a volume that
// can neither rename only to a free name nor link: as safe as a rename gets in a folder others may
// write without the sticky bit. In a shared sticky folder it could replace an entry another user put
// there meanwhile, and is refused (EACCES).
bool RenameAfterLookingFree(int folder, const std::string& from, const std::string& to);

// Flushes the folder's entries to the disk. A folder this user can't open for reading (a drop box,
// which it may write and pass through) can't be flushed and is left as it is: true then.
bool FlushFolder(int folder);

// The folder that holds the last name of a path (a path descriptor, which needs no right to read
// the folder), and that name. The path is
// walked a name at a time from the root or the working folder and every link on the way is read
// and walked in its turn, as the kernel would, but a link of another user in a shared sticky
// folder is not followed, unless it is the folder owner's. On failure the folder is invalid and
// errno says why: EACCES for such a link, EISDIR for a path that ends in no name ("name/", ".",
// ".."), EINVAL for one that holds a NUL.
struct FolderAndName {
  FileDescriptor folder;
  std::string name;
};
FolderAndName OpenFolderOf(const std::string& path);
// Follows the links at a last name one by one, each link's text walked as OpenFolderOf walks a
// path (from the folder that holds the link, for a relative text), and asks `stop` at each folder
// and name reached, the start's too, with the text of the link that led there (empty at the
// start; the folder is invalid when the walk of that text failed). Ends where `stop` says so, where
// no link stands, at a link this user may not follow or a walk that fails (the folder invalid,
// errno says why), or past 40 links (invalid, ELOOP); gives where it ended.
using LinkStop = std::function<bool(const FolderAndName& reached, std::string_view text)>;
FolderAndName FollowLinks(FolderAndName start, const LinkStop& stop);
// The names of a path in order, empty names and "." left out: what a walk goes through.
std::vector<std::string> NamesOf(std::string_view path);

}  // namespace host::io
