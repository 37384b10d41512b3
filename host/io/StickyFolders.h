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

// Whether this user may put something in the place of the entry of the folder: anything, unless
// the folder has the sticky bit and its group or others may write it; there only its own entries.
bool MayReplace(const struct stat& folder, const struct stat& entry);

// The folder that holds the last name of a path, open for reading, and that name. The path is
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

}  // namespace host::io
