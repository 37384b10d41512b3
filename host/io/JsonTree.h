// Parses JSON text into a tree whose objects keep their keys in the order of the text, as the
// native format's reader needs it. The tree is built as the text streams by: each member is moved
// into place once its object is complete, so that no value is copied however large it is.
#pragma once

#include <istream>
#include <string>

#include "CheckedJson.h"

namespace host::io {

// Parses strictly: one JSON value, no comments. Lists and objects may nest `maxNesting` levels
// deep; deeper text is refused with FormatError("document: nested deeper than N levels") before
// the tree goes deeper. Text that is not JSON throws the JSON library's parse error.
Json ParseJsonTree(const std::string& text, int maxNesting);
// The same from a stream, read as the tree is built: the whole text is never held at once.
Json ParseJsonTree(std::istream& input, int maxNesting);

}  // namespace host::io
