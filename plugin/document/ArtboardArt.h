// The art that lies on an artboard: the top-level objects whose geometric centre lies on the
// board's rectangle, found, moved (or duplicated and moved), selected or deleted with it.
#pragma once

#include "AITypes.h"
#include "art/ArtTrees.h"

// The members of the set whose centre lies on the rectangle, in the set's order.
ArtList GetTopObjectsInsideRect(const ArtSet& objects, const AIDoubleRect& rect);

// Without `duplicate`: moves the members on the rectangle by (dx, dy), leaf by leaf, and takes
// them out of the set, so that each moves once; answers nothing. With it: duplicates each one
// directly above itself, moves the copy and answers the copies; the set stays.
ArtList MoveTopObjectsInsideRect(ArtSet& objects, const AIDoubleRect& rect, double dx, double dy, bool duplicate);

// Disposes of the members on the rectangle.
void RemoveTopObjectsInsideRect(const ArtSet& objects, const AIDoubleRect& rect);

// Selects the whole tree of every listed object on the rectangle.
void SelectTopObjectsInsideRect(const ArtSet& objects, const AIDoubleRect& rect);
