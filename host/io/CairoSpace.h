// Moving cairo's user space by matrices read from documents, which may be singular. Cairo refuses
// a transformation it can't invert by putting the context into an error state for good: nothing
// drawn on it afterwards shows, and what was set up for the refused drawing is never released.
#pragma once

#include <cairo.h>

#include "AITypes.h"

namespace host::io {

// Applies `matrix` (from the new user space into the current one) to the context and answers true;
// answers false, leaving the context as it was, when the space it would make can't be inverted:
// whatever is drawn in such a space covers no area.
bool MoveUserSpace(cairo_t* cr, const cairo_matrix_t& matrix);

// Moves the user space so that a drawing `width` x `height` units, y down from its top left, fills
// `rect` carried by `matrix`, as placed files and raster images are drawn; false, with the context
// unchanged, when that shows nothing (a singular matrix, an empty rectangle).
bool MoveIntoPlacement(cairo_t* cr, const AIRealMatrix& matrix, const AIRealRect& rect, double width, double height);

}  // namespace host::io
