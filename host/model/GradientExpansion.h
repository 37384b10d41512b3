// Gradient fills expanded into paths: bands of the gradient's colours, clipped by the shape.
#pragma once

#include "Document.h"

namespace host {

// A path or compound path filled with a gradient whose stops say what it draws.
bool FillsWithGradient(const ArtObject& art);

// The gradient's colour at t from 0 to 1, mixed channel by channel between the stops around t;
// before the first stop the first stop's colour, past the last the last's. A gradient without
// stops has no colour.
Color GradientColorAt(const GradientObject& gradient, double t);

// The gradient runs left to right across the object's geometric bounds (the stand-in keeps no
// gradient vector). The object makes way for a clip group: an unpainted copy of its shape as the
// mask, over `steps` bands of equal width, left-most front-most, band k of n painted with the
// colour at k / (n - 1) (a single band with the middle colour). Steps outside 1 to 255 count as
// 255. A stroked object becomes a group of a copy of it painting its stroke alone above that clip
// group; *strokeLeft gets that copy, null otherwise. The object is disposed. Art not filled with
// a gradient changes nothing. The errors of making art at the object's place.
AIErr ExpandGradientFill(ArtObject& art, int32_t steps, ArtObject** strokeLeft);

}  // namespace host
