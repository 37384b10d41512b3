// Files written beside their target and renamed over it. Each is made in the target's folder
// under a short name of its own (the stem ".zelvo-" and twelve random hexadecimal digits, drawn
// again when taken; what stands under a taken name is never opened or removed), written, given
// its owner and mode while it is open, and renamed over the target: whatever stands there but a
// folder is either wholly replaced or left as it was. A link there is replaced itself, what it
// points to stays.
//
// The new file takes the permissions, owner and group of the regular file it replaces, through a
// link of the file the link points to, where this user may give them; elsewhere it keeps those it
// was made with. No file written carries a set-user-ID or set-group-ID bit.
//
// In a folder with the sticky bit, the file or link of another user at the target can be replaced
// only by the folder's owner or the superuser: the writers fail there, leaving it as it was.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

// Permission bits for new files (the umask applies): private files, and files for the user to share.
inline constexpr mode_t kOwnerOnly = 0600;
inline constexpr mode_t kEveryone = 0666;

// The name of a file or folder made beside a target, from the system's random source; nothing
// when that fails.
std::optional<std::string> DrawBesideName();
// Where DrawBesideName takes its names; nullptr gives back the system's random source. For tests
// that need names of their choosing.
using BesideNameSource = std::optional<std::string> (*)();
void SetBesideNameSource(BesideNameSource source);
// Draws names until `make` makes something under one; a name already taken (`make` fails with
// EEXIST), by a file, a link or a folder of anyone's, is left as it is and another drawn. The name
// made; nothing when `make` fails otherwise or no free name came in a hundred draws.
std::optional<std::string> MakeUnderFreshName(const std::function<bool(const std::string& name)>& make);

// A path text holding NUL names nothing.
bool HoldsNul(const std::string& text);

// Whether a file of this user's may be renamed to the name in the open folder: nothing stands
// there, or the folder has no sticky bit, or what stands there or the folder is this user's, or
// this user is the superuser.
bool MayPutInPlace(int folder, const std::string& name);

// Whether the writers could put a file at the path, as far as can be known without writing it:
// nothing or anything but a folder stands there and may be put in its place, and a new file is
// made beside it as they make theirs, and removed again.
bool CanReplaceFile(const std::string& path);
// Writes a new file through `fill`, which gets it open for reading and writing, empty, with the
// permission bits of `mode` (the umask applies), and answers whether it wrote everything; the
// file is then flushed to the disk and put at the name in the open folder. False when any step
// fails.
using FileFiller = std::function<bool(std::FILE* file)>;
bool WriteBesideIn(int folder, const std::string& name, const FileFiller& fill, mode_t mode);
// The same at a path.
bool WriteFileAtomicallyWith(const std::string& path, const FileFiller& fill);
// Copies the open regular file, with its permissions, and puts the copy at the name in the open
// folder; a failed copy leaves what stands there as it was.
bool CopyBesideIn(int source, int folder, const std::string& name);
// The same from path to path.
bool ReplaceFileByCopy(const std::string& source, const std::string& destination);
