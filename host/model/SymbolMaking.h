// Making symbols from art, renaming them, and placing new instances of them. Each call is one
// recorded change of the document (Edit.h); undo takes it back whole.
#pragma once

#include <cstdint>
#include <string>

#include "Document.h"

namespace host {

// Registration points: the nine points of a bounding box, 1 top left to 9 bottom right in
// reading order, 5 the centre.
inline constexpr int16_t kFirstRegistrationPoint = 1;
inline constexpr int16_t kLastRegistrationPoint = 9;

// A new symbol, listed last in the art's document and named "New Symbol" (or "New Symbol N",
// the first free N from 1, when that name is taken). Its definition holds a copy of the art when
// `copyArt` is true (the art stays where it is, and may be locked); otherwise the art itself,
// which leaves the tree and must be editable. The definition keeps the art's page coordinates,
// so a new instance shows it where the art stood. The registration point is checked and
// otherwise unused: this host keeps no origin of its own for a symbol. No option bits are
// defined; `options` must be 0. kBadParameterErr for a layer group or the root, an unknown registration
// point or options; kArtLockedErr as said above; nothing changes on an error.
AIErr NewSymbolFromArt(ArtObject& art, int16_t registrationPoint, bool copyArt, int32_t options, SymbolObject** made);

// Renames the symbol and every instance of it in the document's art and in its symbols'
// definitions (art kept in dictionary entries keeps the old name). kBadParameterErr for an empty
// name, kNameInUseErr for the name of another symbol of the document.
AIErr RenameSymbol(DocumentObject& document, SymbolObject& symbol, const std::string& name);

// A new instance of the symbol at the paint order (PaintOrder.h). Its placement rectangle is the
// geometric bounds of the symbol's art with no matrix, so that it covers that art where the
// definition has it (see SymbolExpansion.h); a symbol without geometry gives an empty rectangle
// at the origin.
AIErr NewSymbolInstance(DocumentObject& document, const SymbolObject& symbol, int16_t paintOrder, ArtObject* prep,
                        ArtObject** made);

}  // namespace host
