// Folders that other users may write too. In such a folder with the sticky bit (such as /tmp) each
// user may remove only their own entries, so another user may plant a file, a folder or a link
// under a name this user is about to write, or in a path it is about to follow. What another user
// planted there is neither replaced nor followed, by any user, the superuser included: the rule the
// kernel's protected-regular and protected-symlinks settings give, whether or not they are on.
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

// A path text holding NUL names nothing.
bool HoldsNul(const std::string& text);

// The folder that holds a path's last component, open for reading, with that component's name.
// Links on the way are followed as the kernel follows them, but a link MayFollow refuses fails
// the walk, as does a path that holds a NUL or ends in no name ("", "/", ".", "..", "name/").
// An invalid descriptor and an empty name on failure.
struct FolderAndName {
  OwnedDescriptor folder;
  std::string name;
};
FolderAndName OpenFolderOf(const std::string& path);
// The same for a folder itself, open for reading; invalid on failure.
OwnedDescriptor OpenFolder(const std::string& path);
