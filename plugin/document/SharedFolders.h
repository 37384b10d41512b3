// Folders that other users may write too. In such a folder with the sticky bit (such as /tmp) each
// user may remove only their own entries, so another user may plant a file, a folder or a link
// under a name this user is about to write, or in a path it is about to follow. What another user
// planted there is neither replaced nor followed, by any user, the superuser included: the rule the
// kernel's protected-regular and protected-symlinks settings give, whether or not they are on.
//
// Folders are reached and written through path descriptors, which need no right to read the
// folder: a drop box (a folder this user may write and pass through but not list) takes files too.
#pragma once

#include <sys/stat.h>

#include <string>

#include "OwnedDescriptor.h"

// Whether other users may add entries to the folder, and the sticky bit keeps them from removing
// each other's.
bool IsSharedSticky(const struct stat& folder);
// Whether this user may put something in the place of what stands in the folder: anything in a
// folder that is not shared and sticky, and there only what is this user's.
bool MayReplace(const struct stat& folder, const struct stat& standing);
// Whether this user may follow the link in the folder: any link in a folder that is not shared and
// sticky, and there a link of this user's or of the folder's owner.
bool MayFollow(const struct stat& folder, const struct stat& link);

// Whether the name in the folder, not followed if it is a link, still names the open file, folder or
// link `held`: what another user could have swapped meanwhile. Held open, its inode number can't be
// given to anything else.
bool NameHolds(int folder, const std::string& name, int held);

// Renames `from` to `to` in the folder just after a look that `to` is still free: for a volume that
// can't rename only to a free name (nor, for a file, link), as safe as a rename gets in a folder
// others may write without the sticky bit. In a shared sticky folder it could replace an entry
// another user put there meanwhile, and is refused.
bool RenameAfterLookingFree(int folder, const std::string& from, const std::string& to);

// Flushes the open folder's entries to the disk. A folder this user can't open for reading (a drop
// box) can't be flushed, and is left as it is; true then.
bool FlushFolder(int folder);

// A path text holding NUL names nothing.
bool HoldsNul(const std::string& text);

// The folder that holds a path's last component (a path descriptor), with that component's name.
// Links on the way are followed as the kernel follows them, but a link MayFollow refuses fails
// the walk, as does a path that holds a NUL or ends in no name ("", "/", ".", "..", "name/").
// An invalid descriptor and an empty name on failure.
struct FolderAndName {
  OwnedDescriptor folder;
  std::string name;
};
FolderAndName OpenFolderOf(const std::string& path);
// The walk of a copy to its destination: as OpenFolderOf walks, but in a shared sticky folder only
// this user's own links are followed, whoever owns the folder. The folder it gives is not checked
// yet: a copy may go into the folder its last name leads to instead (OpenCopyFolder).
FolderAndName OpenCopyFolderOf(const std::string& path);
// Whether a copy may be written in the open folder: where the folder really stands (its ".."),
// however a path spelled it ("dest/sub/..", a link to "."), it must be what this user may replace
// there, in a shared sticky folder this user's own, unless the folder is itself shared and sticky,
// which guards each entry written in it. A copy is then written in the very folder checked, never
// one reached by a second walk. False with errno EACCES when it may not.
bool MayCopyInto(int folder);
// The folder a path names, walked as OpenCopyFolderOf walks, from the open folder `from` for a
// relative path (AT_FDCWD: the working folder), and checked by MayCopyInto. Invalid on failure,
// with errno ENOENT or ENOTDIR when the path leads to no folder, EACCES when it leads to one the copy
// may not go into or through a link it may not follow.
OwnedDescriptor OpenCopyFolder(int from, const std::string& path);
// Whether a write at the name in the open folder would go into a process's open descriptors: the
// folder is a process's folder of descriptors (/proc/PID/fd, reached also as /dev/fd), or the name
// is a link whose links lead into one or to one, or one of whose texts names one ("/dev/stdout",
// "/dev/fd/N", "/proc/PID/fd/N"), which holds where /proc is not mounted too. What a descriptor
// holds (a pipe, a terminal, another program's file) is never a file to replace.
bool LeadsIntoDescriptors(int folder, const std::string& name);
// The folder a path names, making each missing folder on the way in turn, from the folder above
// it, with the permissions of a new folder (0777 less the umask); a link on the way is followed or
// refused as OpenFolderOf does before anything below it is made. A path of PATH_MAX bytes or more,
// or a name to be made that is longer than its volume takes, is refused before anything is made.
// Invalid on failure.
OwnedDescriptor MakeFolders(const std::string& path);
