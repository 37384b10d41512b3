// Placed files drawn with cairo: raster images (PNG, JPEG, TIFF, GIF) from their decoded pixels
// (PlacedFilePixels.h), SVG through librsvg and PDF pages through poppler. EPS files, native
// documents and text are not drawn.
#pragma once

#include <cairo.h>

#include "model/Art.h"

namespace host::io {

// Draws the placed file (its embedded bytes, else the linked file) in RGB into the current user
// space, page points with y up: the image's or first page's top left corner on the placement
// rectangle's (left, top) and its bottom right on (right, bottom), both carried by the matrix.
// The kind is told by the bytes. A file that is missing, of another kind or does not read draws
// nothing.
void DrawPlacedFile(cairo_t* cr, const PlacedContent& placed);

}  // namespace host::io
