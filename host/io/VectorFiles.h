// The vector files of the save-a-copy action, drawn with cairo: PDF (one page per artboard), EPS
// (a document of one artboard) and SVG (the first artboard). Text is drawn as glyph outlines.
#pragma once

#include <string>

#include "io/AtomicFile.h"
#include "io/ColorTransforms.h"
#include "io/PdfFinishing.h"
#include "model/Document.h"

namespace host::io {

// Bleeds in points, each at least 0, around every artboard.
struct Bleeds {
  double top = 0, bottom = 0, left = 0, right = 0;
};

// Each writes the file's bytes to `file` as they are made; std::runtime_error when the document
// has no artboard (for EPS, more than one: no artboard is left out unseen) or cairo or qpdf fails.
void PdfFile(const DocumentObject& document, const Bleeds& bleeds, const PdfFinish& finish, ColorConverter& colors,
             AtomicFile& file);
void EpsFile(const DocumentObject& document, ColorConverter& colors, AtomicFile& file);
void SvgFile(const DocumentObject& document, ColorConverter& colors, AtomicFile& file);

}  // namespace host::io
