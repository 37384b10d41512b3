// Whether a symbol's art shows the symbol itself, directly or through other symbols: drawing,
// expanding or measuring such a symbol would never end.
#pragma once

#include <optional>

#include "model/Document.h"

namespace host::io {

// The place in the document's symbol list (from 0) of a symbol whose art holds an instance of
// itself, directly or through other symbols; nothing when no symbol does.
std::optional<size_t> FindSymbolShowingItself(const DocumentObject& document);

}  // namespace host::io
