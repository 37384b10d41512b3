// Files written beside their target and renamed over it. Each is made in the target's folder
// under a short name of its own (the stem ".zelvo-" and twelve random hexadecimal digits, drawn
// again when taken; what stands under a taken name is never opened or removed), owner-only, written
// and flushed to the disk, renamed over the target, and only then given its owner and mode on the
// open descriptor: a file, a link or nothing there is either wholly replaced or left as it was, and
// nobody else can open the new file before it is in place. A link there is replaced itself, what it
// points to stays. A folder, a FIFO, a socket or a device there, or a link that leads to one of the
// last four, refuses the write before anything is opened, and is left as it was; so does a target
// that leads into a process's descriptors (/dev/stdout, /proc/self/fd/N, a link to one: see
// LeadsIntoDescriptors), whatever the descriptor holds.
//
// What the new file takes over is read once, before it is written: the permissions, owner and
// group of the regular file it replaces (the owner where this user may give it), or the
// permissions of the regular file a link there points to; anything else keeps the mode of a new
// file. No file written carries a set-user-ID or set-group-ID bit. Just before the rename the
// target must still hold what was read, or still nothing, or the write fails and leaves it.
//
// In a folder other users may write with the sticky bit, what another user put at the target or in
// the path is neither replaced nor followed (SharedFolders.h). In a folder other users may write
// without it, they may still swap the target between that last look and the rename: the file
// written then replaces theirs, with the attributes read before; and what they put under the new
// file's name just before the rename goes to the target instead, which fails the write.
//
// A free target is taken by a rename that refuses a taken name, or where the volume can't rename
// that way (sshfs, exFAT) by a hard link, which refuses one as well; on a volume that can do neither
// (exFAT), by a rename just after a look that the name is still free, which in a shared sticky
// folder could replace another user's entry and is refused there. A volume that keeps no modes or
// owners of its own keeps its fixed ones, as `cp` leaves them.
//
// An interruption (InterruptionsHeld.h) waits while a file is written; one that comes meanwhile stops
// the writing (between the chunks a copy reads, when the fill is done, or when the flush is), the
// new file is removed, and then it is let through.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "SharedFolders.h"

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

// Gives an entry this user just made owner-only, open, the permission bits. A volume that can't
// hold them refuses (EPERM: FAT and exFAT, or a volume mounted to refuse every change; EACCES,
// ENOSYS or EOPNOTSUPP: a network or FUSE volume without the operation); the entry then keeps the
// mode the volume gives it, as `cp` leaves it, and that is no failure. Any other refusal (EIO,
// EROFS) is.
bool GiveMode(int made, mode_t mode);
// What an entry this user makes in the open folder reads back as there (owner, mode): a file or a
// folder made owner-only under a fresh name, looked at and removed again; nothing when it can't be
// made. Tells what a volume that keeps no modes or owners of its own gives such entries, which may
// differ for files and folders.
enum class NewEntry { kFile, kFolder };
std::optional<struct stat> NewEntryStatus(int folder, NewEntry kind);

// Whether the writers could put a file at the path, as far as can be known without writing it:
// nothing, a file or a link that leads to no node stands there and may be put in its place, and a
// new file is made beside it as they make theirs, and removed again.
bool CanReplaceFile(const std::string& path);
// Writes a new file through `fill`, which gets it open for reading and writing, empty, and answers
// whether it wrote everything; the file is then flushed to the disk and put at the name in the open
// folder, with the permission bits `newFileMode` (exactly) unless it takes over those of what it
// replaces. False when any step fails.
using FileFiller = std::function<bool(std::FILE* file)>;
bool WriteBesideIn(int folder, const std::string& name, const FileFiller& fill, mode_t newFileMode);
// The same at a path, a new file getting kEveryone under the umask.
bool WriteFileAtomicallyWith(const std::string& path, const FileFiller& fill);
// Copies the regular file at the source path and puts the copy at the name in the open folder; a
// new file takes the source's permissions. A failed copy leaves what stands there as it was.
bool CopyBesideIn(const std::string& source, int folder, const std::string& name);
// The same from path to path.
bool ReplaceFileByCopy(const std::string& source, const std::string& destination);
