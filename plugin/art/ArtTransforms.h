// Moving and transforming art by its childless objects, so that groups keep no transform of
// their own and strokes and patterns follow.
#pragma once

#include "AITypes.h"

// Moves the object's leaves by (dx, dy) points; errors are passed over.
void MoveWithSubTree(AIArtHandle art, double dx, double dy);
// Applies the matrix to the object's leaves, stroke widths scaled by the square root of the
// matrix's area scale |a·d - b·c| (a turn keeps them); false for a null handle or at the first
// transform that fails.
bool TransformWithSubTree(AIArtHandle art, AIRealMatrix matrix);
