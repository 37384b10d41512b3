// Bringing a symbol of another document (a styles library) into a document.
#pragma once

#include "Document.h"

namespace host {

// The target's symbol of the same name when it has one; otherwise a new listed symbol at the
// end of its list, defined by a copy of the symbol's art. The custom colours, patterns,
// gradients and symbols that the art uses (its paint, its appearance's dictionaries, its art
// dictionaries, the instances it holds) come along by name: the target's own of that name
// where it has one, else a new one. Every change is recorded, so undo takes it all back.
SymbolObject& BringSymbolIn(DocumentObject& target, const DocumentObject& source, const SymbolObject& symbol);

}  // namespace host
