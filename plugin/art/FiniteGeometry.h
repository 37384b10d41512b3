// Geometry a document can hold. Lengths converted from large numbers in large units, and large
// factors, overflow to infinity, which no document can hold or save; a request that would give
// art or a board such coordinates is refused with kGeometryOutOfRange before it changes them.
#pragma once

#include "AITypes.h"

inline constexpr const char* kGeometryOutOfRange = "Geometry out of range";

// Whether the rectangle's sides and its width and height are all finite.
bool IsFiniteRect(const AIRealRect& rect);

// Whether the matrix takes the art to finite coordinates: its entries, and the corners of the
// art's preview bounds moved by it. Art that can't be measured only needs a finite matrix.
bool KeepsArtFinite(AIArtHandle art, const AIRealMatrix& matrix);
