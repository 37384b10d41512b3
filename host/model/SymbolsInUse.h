// Which symbol definitions a document's art uses.
#pragma once

#include <vector>

#include "Document.h"

namespace host {

// The symbols that instances in the document's layers place, and those placed inside the
// definitions of used symbols, in the order of the document's symbol list.
std::vector<SymbolObject*> SymbolsInUse(const DocumentObject& document);

}  // namespace host
