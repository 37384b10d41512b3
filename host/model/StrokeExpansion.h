// Strokes expanded into filled shapes: the area a path's stroke covers becomes a path of its own.
#pragma once

#include <optional>

#include "Document.h"
#include "PathBooleans.h"

namespace host {

// A path or compound path whose stroke paints (a colour and a width above 0).
bool PaintsStroke(const ArtObject& art);

// The area the stroke of such art covers; nullopt when it reaches beyond the grid of the area
// operations (PathBooleans.h).
std::optional<Polygons> StrokeArea(const ArtObject& art);

// Replaces the stroked path or compound path by its stroke's outline, a shape filled with the
// stroke's colour (a compound path when the outline has holes); a filled object becomes a group of
// that shape above a copy of the object without its stroke. The object is disposed. Art whose
// stroke paints nothing changes nothing; a stroke reaching beyond the grid answers
// kBadParameterErr and changes nothing. The errors of making art at the object's place.
AIErr ExpandStroke(ArtObject& art);
// The same for such art whose stroke's area StrokeArea has already given.
AIErr ExpandStrokeArea(ArtObject& art, const Polygons& area);

}  // namespace host
