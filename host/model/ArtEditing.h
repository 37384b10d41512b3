// Creating, disposing, reordering and duplicating art at paint orders (PaintOrder.h). Disposed
// art is only detached: undo links the same object back.
#pragma once

#include "Document.h"

namespace host {

AIErr NewArt(DocumentObject& document, ArtKind kind, int16_t paintOrder, ArtObject* prep, ArtObject** made);
// Layer groups and the root are not disposed here (see DeleteLayer).
AIErr DisposeArt(ArtObject& art);
AIErr ReorderArt(ArtObject& art, int16_t paintOrder, ArtObject* prep);
// A copy of the source (attached or stored in an entry) placed into the document.
AIErr DuplicateArt(const ArtObject& source, DocumentObject& document, int16_t paintOrder, ArtObject* prep,
                   ArtObject** made);
// A copy of a path or compound path, in its own document, painting the given paint.
AIErr DuplicateWithPaint(const ArtObject& source, const PathStyle& paint, int16_t paintOrder, ArtObject* prep,
                         ArtObject** made);

}  // namespace host
