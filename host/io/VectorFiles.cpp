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
void DrawPage(cairo_surface_t* surface, const AIRealRect& area, const DocumentObject& document, ColorConverter& colors) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 1, -1);
  cairo_translate(cr, -area.left, -area.top);
  DrawDocumentVectors(cr, document, colors);
  cairo_show_page(cr);
  cairo_destroy(cr);
}

// Finishes the surface and hands back what it wrote.
std::string Finished(cairo_surface_t* surface, const std::string& bytes) {
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
  return bytes;
}

}  // namespace

std::string PdfFile(const DocumentObject& document, const Bleeds& bleeds, const PdfFinish& finish,
                    ColorConverter& colors) {
  FirstArtboard(document);
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Collect, &bytes, 1, 1);
  PdfFinish finished = finish;
  finished.trimBoxes.clear();
  for (const Artboard& board : document.artboards) {
    const AIRealRect media = Widened(board.rect, bleeds);
    cairo_pdf_surface_set_size(surface, Width(media), Height(media));
    DrawPage(surface, media, document, colors);
    finished.trimBoxes.push_back({bleeds.left, bleeds.bottom + Height(board.rect), bleeds.left + Width(board.rect),
                                  bleeds.bottom});
  }
  return FinishPdf(Finished(surface, bytes), finished);
}

std::string EpsFile(const DocumentObject& document, ColorConverter& colors) {
  const AIRealRect area = FirstArtboard(document).rect;
  if (document.artboards.size() > 1) throw std::runtime_error("an EPS file holds one artboard");
  std::string bytes;
  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(Collect, &bytes, Width(area), Height(area));
  cairo_ps_surface_set_eps(surface, 1);
  DrawPage(surface, area, document, colors);
  return Finished(surface, bytes);
}

std::string SvgFile(const DocumentObject& document, ColorConverter& colors) {
  const AIRealRect area = FirstArtboard(document).rect;
  std::string bytes;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Collect, &bytes, Width(area), Height(area));
  DrawPage(surface, area, document, colors);
  return Finished(surface, bytes);
}

}  // namespace host::io
