// Request path texts (UTF-8) turned into the host's file paths.
#pragma once

#include <string>

#include "FilePath.h"

// True, with `out` set, when a file or folder exists under the text as given, lower-cased or
// upper-cased (tried in that order, folders included; the first that exists is taken). False,
// with `out` untouched, otherwise and for a text of fewer than two characters, which is not
// shown to the host. Throws utf8::invalid_utf8 for malformed text and ai::Error when the host
// refuses to make a path of it.
bool MakeAIFilePath(const std::string& utf8Path, ai::FilePath& out);
