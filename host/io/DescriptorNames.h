// Names of processes' open descriptors: the folders of /proc that hold them (/proc/PID/fd,
// /proc/PID/task/TID/fd, which /proc/self/fd, /proc/thread-self/fd and /dev/fd lead into), each of
// whose names is a link to what a descriptor holds, and the paths that spell them. A write through
// such a name would reach whatever the descriptor holds, or replace a link the system keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::io {

// Whether the open folder is a folder of some process's open descriptors: a folder on procfs that
// its parent holds under the name "fd".
bool IsDescriptorFolder(int folder);
// Whether the open folder is this process's own (/proc/self/fd).
bool IsOwnDescriptorFolder(int folder);

// The descriptor that a path names by its spelling alone, as a shell's redirections read it,
// without looking at the file system: 0, 1 and 2 for /dev/stdin, /dev/stdout and /dev/stderr, N
// for /dev/fd/N; nothing for any other path. Repeated "/" and "." count for nothing.
std::optional<int> SpelledDescriptor(std::string_view path);
// The descriptor a name in a folder of descriptors stands for: its decimal number; nothing for a
// name that is none.
std::optional<int> DescriptorNumber(std::string_view name);

// Whether the name in the folder leads into a process's descriptors: the folder is a folder of
// descriptors, or the name is a symbolic link and following it link by link, as FollowLinks does,
// reaches one or ends at one, or one of the links' texts spells a descriptor's name or its folder's
// (/dev/stdin, /dev/stdout, /dev/stderr, /dev/fd[/X], /proc/X/fd[/Y] or /proc/X/task/Y/fd[/Z]), also
// where it leads nowhere (no /proc mounted). A chain that ends otherwise (a walk that fails, a link
// not followed, too many links) does not.
bool LeadsIntoDescriptors(int folder, const std::string& name);

}  // namespace host::io
