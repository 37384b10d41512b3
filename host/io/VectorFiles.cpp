#include "io/VectorFiles.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "io/VectorDrawing.h"
#include "model/Geometry.h"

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

AIRealRect AroundArtboards(const DocumentObject& document) {
  AIRealRect around = FirstArtboard(document).rect;
  for (const Artboard& board : document.artboards) around = Union(around, board.rect);
  return around;
}

AIRealRect Widened(const AIRealRect& rect, const Bleeds& bleeds) {
  return {rect.left - bleeds.left, rect.top + bleeds.top, rect.right + bleeds.right, rect.bottom - bleeds.bottom};
}

double Width(const AIRealRect& rect) { return rect.right - rect.left; }
double Height(const AIRealRect& rect) { return rect.top - rect.bottom; }

// Cairo clips a PDF or EPS page to its size cut to whole points and flips it about its top: such
// pages are made whole points wide and high (this sheet, grown right and up from the area's lower
// left corner) and the file's boxes then say the exact size.
AIRealRect WholePointSheet(const AIRealRect& area) {
  return {area.left, area.bottom + std::ceil(Height(area)), area.left + std::ceil(Width(area)), area.bottom};
}

// One page showing the area of the page space, at the lower left of the sheet and clipped to the
// area: page points, y up, onto the surface's y down.
void DrawPage(cairo_surface_t* surface, const AIRealRect& area, const AIRealRect& sheet, const DocumentObject& document,
              ColorConverter& colors, bool inGroups) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 1, -1);
  cairo_translate(cr, -sheet.left, -sheet.top);
  if (sheet.top != area.top || sheet.right != area.right) {
    cairo_rectangle(cr, area.left, area.bottom, Width(area), Height(area));
    cairo_clip(cr);
  }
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

// The header comment "%%NAME: ..." replaced by the line, or added at the header's end.
void SetHeaderComment(std::string& eps, const std::string& name, const std::string& line) {
  const size_t end = eps.find("\n%%EndComments");
  if (end == std::string::npos) throw std::runtime_error("cairo wrote no EPS header");
  const size_t found = eps.find("\n%%" + name + ":");
  if (found < end) {
    eps.replace(found + 1, eps.find('\n', found + 1) - found - 1, line);
    return;
  }
  eps.insert(end + 1, line + "\n");
}

// The page's drawing clipped to the exact box: cairo clips an EPS page to whole points only.
void ClipPage(std::string& eps, double width, double height) {
  const std::string setup = "%%EndPageSetup\n";
  const size_t drawing = eps.find(setup);
  const size_t shown = eps.rfind("\nshowpage");
  if (drawing == std::string::npos || shown == std::string::npos || shown < drawing)
    throw std::runtime_error("cairo wrote no EPS page");
  std::array<char, 96> clip{};
  std::snprintf(clip.data(), clip.size(), "q 0 0 %.4f %.4f rectclip\n", width, height);
  eps.insert(shown + 1, "Q\n");
  eps.insert(drawing + setup.size(), clip.data());
}

// Cairo bounds an EPS by its ink, in whole points; the box is the artboard's, the whole-point box
// holding the exact one.
std::string WithArtboardBoxes(std::string eps, double width, double height) {
  std::array<char, 96> line{};
  std::snprintf(line.data(), line.size(), "%%%%BoundingBox: 0 0 %.0f %.0f", std::ceil(width), std::ceil(height));
  SetHeaderComment(eps, "BoundingBox", line.data());
  std::snprintf(line.data(), line.size(), "%%%%HiResBoundingBox: 0 0 %.4f %.4f", width, height);
  SetHeaderComment(eps, "HiResBoundingBox", line.data());
  ClipPage(eps, width, height);
  return eps;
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
  finished.mediaBoxes.clear();
  for (const Artboard& board : document.artboards) {
    const AIRealRect media = Widened(board.rect, bleeds);
    const AIRealRect sheet = WholePointSheet(media);
    cairo_pdf_surface_set_size(surface, Width(sheet), Height(sheet));
    DrawPage(surface, media, sheet, document, colors, true);
    finished.mediaBoxes.push_back({0, Height(media), Width(media), 0});
    finished.trimBoxes.push_back(
        {bleeds.left, bleeds.bottom + Height(board.rect), bleeds.left + Width(board.rect), bleeds.bottom});
  }
  Finish(surface);
  FinishPdf(bytes, finished, file);
}

void EpsFile(const DocumentObject& document, ColorConverter& colors, AtomicFile& file) {
  const AIRealRect area = FirstArtboard(document).rect;
  if (document.artboards.size() > 1) throw std::runtime_error("an EPS file holds one artboard");
  const AIRealRect sheet = WholePointSheet(area);
  // The header and the page are mended once cairo is done, so the drawn file is collected first.
  std::string bytes;
  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(Collect, &bytes, Width(sheet), Height(sheet));
  cairo_ps_surface_set_eps(surface, 1);
  DrawPage(surface, area, sheet, document, colors, true);
  Finish(surface);
  file.Write(WithArtboardBoxes(std::move(bytes), Width(area), Height(area)));
}

// An SVG file has one canvas: it covers every artboard, as one rectangle around them all.
void SvgFile(const DocumentObject& document, ColorConverter& colors, AtomicFile& file) {
  const AIRealRect area = AroundArtboards(document);
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Pass, &file, Width(area), Height(area));
  DrawPage(surface, area, area, document, colors, false);
  Finish(surface);
}

}  // namespace host::io
