// Folders that other users may write too. In one with the sticky bit (such as /tmp) each user may
// remove only their own entries, so another user may plant a file, a folder or a link under the
// name a write is about to take, or on the path to it. What another user planted there is neither
// replaced nor followed, by any user, the superuser included: the rule the kernel's
// protected-regular and protected-symlinks settings give, whether they are on or not.
#pragma once

#include <sys/stat.h>

#include <string>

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
// Where the path's last name leads: the folder and name that the links there end in, each followed
// as OpenFolderOf follows those on the way, or the path's own when no link stands there. A name in
// this process's folder of open descriptors is not followed: its link names an open file, which
// may be no path at all (a pipe). Invalid on failure, as OpenFolderOf, or ELOOP past 40 links.
FolderAndName FollowLastName(const std::string& path);
// Whether the open folder is this process's folder of open descriptors (/proc/self/fd, which
// /dev/fd, /dev/stdout and /dev/stderr lead into), each of whose names is a descriptor's number.
bool IsOwnDescriptorFolder(int folder);

}  // namespace host::io
