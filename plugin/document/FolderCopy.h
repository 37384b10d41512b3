// copyFile's copy of a file or of a folder with everything in it.
#pragma once

#include <string>

#include "SharedFolders.h"

// Where a copy of the source goes: the open folder it is written in and its name there, reached by
// one walk of the destination as OpenCopyFolderOf walks (another user's link in a shared sticky
// folder not followed, the folder written in checked where it really stands). A file copied onto a
// folder, or onto a link to one the walk may follow, or onto a path that ends in no name ("name/",
// "dest/sub/.."), goes into that folder under its own name; anything else goes in the destination's
// place ("new/" names "new" for a folder). An invalid folder when the copy may go nowhere: the walk
// was refused, or the destination leads to a folder the copy may not enter.
FolderAndName FindCopyTarget(const std::string& source, const std::string& destination);
// Whether the source and the target are the same existing file or folder.
bool IsCopySource(const std::string& source, const FolderAndName& target);
// Copies the source to the target that FindCopyTarget gave. A file is copied as ReplaceFileByCopy
// copies it, but never in the place of a folder or of a link to one. A folder is copied whole or
// not at all: made beside the target under a name of its own, every folder in it owner-only,
// flushed to the disk and renamed to the target once complete, and only then given the modes of the
// source's folders; where nothing stands or an empty folder does (that keeps its mode, and in a
// shared sticky folder must be this user's). Anything else there is left as it was and refuses the
// copy. Inside it files are copied with their mode (set-ID bits dropped), folders with theirs, links
// as links (what they point to is not copied); a FIFO, socket or device anywhere, a listing or a
// read that fails, an interruption, or a target inside the source folder refuses the whole copy and
// leaves nothing.
bool CopyFileOrFolder(const std::string& source, const FolderAndName& target);
