// Writing a file so that it is either wholly replaced or left as it was: the contents go to a new
// file in the same folder, are flushed to the disk and renamed over the target.
#pragma once

#include <string>

namespace host::io {

// Replaces the file at `path` by `contents` (or creates it, with the permissions a new file
// gets). Throws std::runtime_error naming the path when anything fails; the old file is then
// untouched and the new one removed.
void WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace host::io
