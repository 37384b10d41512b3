// The renderer drawing onto a cairo surface of any kind: the pages of the vector files.
#pragma once

#include <cairo.h>

#include "io/ColorTransforms.h"
#include "model/Document.h"

namespace host::io {

// Draws every layer of the document in RGB onto a cairo context whose user space is page points,
// y up.
void DrawDocumentVectors(cairo_t* cr, const DocumentObject& document, ColorConverter& colors);

}  // namespace host::io
