#include "io/VectorFiles.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <stdexcept>

#include "io/VectorDrawing.h"

namespace host::io {
namespace {

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Pass(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<AtomicFile*>(closure)->Write({reinterpret_cast<const char*>(data), length});
  return CAIRO_STATUS_SUCCESS;
}

const Artboard& FirstArtboard(const DocumentObject& document) {
  if (document.artboards.empty()) throw std::runtime_error("the document has no artboard");
  return document.artboards.front();
}

AIRealRect Widened(const AIRealRect& rect, const Bleeds& bleeds) {
  return {rect.left - bleeds.left, rect.top + bleeds.top, rect.right + bleeds.right, rect.bottom - bleeds.bottom};
}

double Width(const AIRealRect& rect) { return rect.right - rect.left; }
double Height(const AIRealRect& rect) { return rect.top - rect.bottom; }

// One page showing the area of the page space: page points, y up, onto the surface's y down.
void DrawPage(cairo_surface_t* surface, const AIRealRect& area, const DocumentObject& document, ColorConverter& colors,
              bool inGroups) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 1, -1);
  cairo_translate(cr, -area.left, -area.top);
  DrawDocumentVectors(cr, document, colors, inGroups);
  cairo_show_page(cr);
  cairo_destroy(cr);
}

// Finishes the surface: everything it drew is written.
void Finish(cairo_surface_t* surface) {
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

}  // namespace

// The drawn file is read back whole for its finishing, so it is collected first.
void PdfFile(const DocumentObject& document, const Bleeds& bleeds, const PdfFinish& finish, ColorConverter& colors,
             AtomicFile& file) {
  FirstArtboard(document);
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Collect, &bytes, 1, 1);
  PdfFinish finished = finish;
  finished.trimBoxes.clear();
  for (const Artboard& board : document.artboards) {
    const AIRealRect media = Widened(board.rect, bleeds);
    cairo_pdf_surface_set_size(surface, Width(media), Height(media));
    DrawPage(surface, media, document, colors, true);
    finished.trimBoxes.push_back({bleeds.left, bleeds.bottom + Height(board.rect), bleeds.left + Width(board.rect),
                                  bleeds.bottom});
  }
  Finish(surface);
  FinishPdf(bytes, finished, file);
}

void EpsFile(const DocumentObject& document, ColorConverter& colors, AtomicFile& file) {
  const AIRealRect area = FirstArtboard(document).rect;
  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(Pass, &file, Width(area), Height(area));
  cairo_ps_surface_set_eps(surface, 1);
  DrawPage(surface, area, document, colors, true);
  Finish(surface);
}

void SvgFile(const DocumentObject& document, ColorConverter& colors, AtomicFile& file) {
  const AIRealRect area = FirstArtboard(document).rect;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Pass, &file, Width(area), Height(area));
  DrawPage(surface, area, document, colors, false);
  Finish(surface);
}

}  // namespace host::io
