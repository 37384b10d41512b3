// Art styles are values: equal unnamed styles of a document are one object, so a style handle
// names what art paints, and a document holds as many unnamed styles as it has looks.
#pragma once

#include <string>

#include "Document.h"

namespace host {

// The document's unnamed style that paints as `paint` does, made on first request. Unnamed
// styles are never removed while the document is open, so no undo entry is needed.
ArtStyleObject& SharedStyle(DocumentObject& document, const PathStyle& paint);

// A new named style at the end of the document's list; kNameInUseErr for an empty or taken name.
AIErr AddNamedStyle(DocumentObject& document, const std::string& name, const PathStyle& paint, ArtStyleObject** made);

}  // namespace host
