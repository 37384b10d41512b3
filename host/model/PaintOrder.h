// Paint orders: where a new, moved or duplicated object goes relative to a reference object,
// and the rules about what may sit where.
#pragma once

#include <cstdint>
#include <optional>

#include "AIArt.h"
#include "Document.h"
#include "Nesting.h"
#include "Tree.h"

namespace host {

// Paint orders are AIPaintOrder values; refusals are kArtLockedErr and kBadPlaceErr.

// Where a paint order puts `moving` relative to `prep`. Above all, below all and the default
// put art at the top or bottom of the current layer, and a layer group at the top or bottom
// of the layer list; the other orders need a reference object. Nullopt when the order cannot
// be resolved.
std::optional<Place> ResolvePaintOrder(DocumentObject& document, int16_t paintOrder, ArtObject* prep,
                                       const ArtObject& moving);

// Whether `art` may go to `place`: into a group or compound path of an open layer (compound
// paths hold only paths and compound paths), layer groups only among layers, nothing into
// itself. kNoErr, kBadPlaceErr or kArtLockedErr.
AIErr CheckPlace(const ArtObject& art, const Place& place);

// How far below the place the art reaches, for the nesting limits (Nesting.h): nothing new
// among its own siblings.
Nesting NestingAt(const ArtObject& art, const Place& place);

// Moves (or links) the art to the paint order's place when CheckPlace and the nesting limits
// allow it.
AIErr MoveToPaintOrder(ArtObject& art, int16_t paintOrder, ArtObject* prep);

// Editable: every layer above the art is visible and editable and neither the art nor a group
// around it is locked.
bool IsEditable(const ArtObject& art);

}  // namespace host
