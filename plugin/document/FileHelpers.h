// Path texts (UTF-8) composed, tested, copied and removed. The helpers over the file system report
// failure by their result and never let a file-system error escape; FileExists and AddNameToPath
// go through the host's file path.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <system_error>

#include "AITypes.h"
#include "FileBeside.h"
#include "FilePath.h"

// Creates the folder and every missing folder above it. False for an empty text, one that is not
// UTF-8, or a lone "~", when the top-level folder of its full path doesn't exist, or when a folder
// can't be made; a short name ("z") is a folder like any other. The folders are made as
// MakeFolders makes them: another user's link on the way in a shared sticky folder fails it before
// anything is made. `out` is set only when the folders were made. The working folder is left alone.
bool CreateNewDirectory(const std::string& path, ai::FilePath& out);
// The full path of the folder with the name added as its last component; nothing is checked.
// Throws ai::Error when the host refuses the folder's text.
std::string AddNameToPath(const std::string& folder, const std::string& name);
// The text after the last "." of the last component, case kept; empty without one, or for a name
// that ends in ".". A name that starts with "." has the rest as its extension.
std::string StringPathExtension(const std::string& path);
// Whether the host reports a file or folder there (links not followed). A text holding NUL
// names nothing.
bool FileExists(const std::string& path);
// Whether the last component is no longer than the names its folder's file system takes (bytes),
// asked of the nearest folder above it that stands when the folder is not made yet; true when none
// can tell. A text holding NUL fits nowhere.
bool NameFitsItsFolder(const std::string& path);
// Removes a file or an empty folder; false when nothing was there or it can't be removed.
bool RemoveFile(const std::string& path);
// The path of the plug-in's own module, which stands for its bundle; false when the host can't
// name it.
bool GetPluginPath(SPPluginRef self, std::string& out);
// The folder that holds the plug-in (ending in "/") and the plug-in's file name; false, with
// the outputs possibly touched, when either is missing.
bool GetPluginPathName(SPPluginRef self, std::string& folder, std::string& name);
// The user's home folder as the platform names it.
bool GetUserDir(std::string& out);
// "~/..." becomes the home folder followed by the rest; anything else (a lone "~", "~name")
// gives false with `out` untouched.
bool UserPathToAbsPath(const std::string& path, std::string& out);
// Creates a file that must not exist yet (a link in its place counts as existing) with the
// permission bits of `mode`, writes the bytes, flushes them to the disk and closes it; the first
// step's error that failed.
std::error_code WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode);
