// The renderer drawing onto a cairo surface of any kind: the pages of the vector files.
#pragma once

#include <cairo.h>

#include "io/ColorTransforms.h"
#include "model/Document.h"

namespace host::io {

// Draws every layer of the document in RGB onto a cairo context whose user space is page points,
// y up; `inGroups` draws it in groups of a few hundred operations, which a page of many shapes
// needs on a PDF or PostScript surface. Cairo's SVG surface loses memory on groups: SVG pages are
// drawn without.
void DrawDocumentVectors(cairo_t* cr, const DocumentObject& document, ColorConverter& colors, bool inGroups);

}  // namespace host::io
