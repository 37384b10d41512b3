// copyFile's copy of a file or of a folder with everything in it.
#pragma once

#include <string>

// Where a copy of the source goes: the destination, or for a file copied onto a folder (or onto a
// link to one that may be followed, SharedFolders.h) the file's name inside it; not inside a folder
// that OpenFolder refuses (another user's in a shared sticky folder, however the path reaches it),
// which the copy fails on as on anything of theirs there.
std::string CopyTarget(const std::string& source, const std::string& target);
// Copies the source to the target that CopyTarget gave. A file is copied as ReplaceFileByCopy
// copies it, but never in the place of a folder or of a link to one. A folder is copied whole or
// not at all: made beside the target under a name of its own, every folder in it owner-only,
// flushed to the disk and renamed to the target once complete, and only then given the modes of the
// source's folders; where nothing stands or an empty folder does (that keeps its mode, and in a
// shared sticky folder must be this user's). Anything else there is left as it was and refuses the
// copy. Inside it files are copied with their mode (set-ID bits dropped), folders with theirs, links
// as links (what they point to is not copied); a FIFO, socket or device anywhere, a listing or a
// read that fails, an interruption, or a target inside the source folder refuses the whole copy and
// leaves nothing. A target written "name/" names the folder "name".
bool CopyFileOrFolder(const std::string& source, const std::string& target);
