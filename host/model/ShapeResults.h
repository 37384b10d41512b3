// Puts the polygons and lines of a boolean operation into the document as new paths.
#pragma once

#include "PathBooleans.h"

namespace host {

// A closed path for one polygon, a compound path (even-odd) of paths for several, made with the
// given style at the paint order; null and nothing made for no polygons.
ArtObject* MakeShape(DocumentObject& document, const Polygons& polygons, const PathStyle& style, int16_t paintOrder,
                     ArtObject* prep);

// An open path through the points, made with the given style at the paint order.
ArtObject* MakeLine(DocumentObject& document, const Polygon& points, const PathStyle& style, int16_t paintOrder,
                    ArtObject* prep);

// The paint of the first path or compound path in the art's tree; the default paint without.
PathStyle FirstStyleIn(ArtObject& art);

}  // namespace host
