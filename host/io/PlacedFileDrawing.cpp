// Drawing placed files: the kind told by the file's first bytes, raster images as cairo image
// surfaces, SVG with librsvg and PDF pages with poppler.
#include "PlacedFileDrawing.h"

#include <librsvg/rsvg.h>
#include <poppler.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "CairoSpace.h"
#include "GObjectHandle.h"
#include "PlacedFilePixels.h"
#include "PlacedFileSizes.h"

namespace host::io {
namespace {

enum class DrawnKind { None, Png, Jpeg, Tiff, Gif, Pdf, Svg };

// Looks only at the first bytes. Whatever matches no signature, empty input included, goes on as
// Svg, and ReadSvgSize then throws if it isn't one.
DrawnKind KindOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return DrawnKind::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return DrawnKind::Jpeg;
  // The lengths are given because both marks hold a NUL: as plain C strings they would shrink to
  // "II*" and "MM", and the second would match far too much.
  if (bytes.starts_with(std::string_view("II*\0", 4)) || bytes.starts_with(std::string_view("MM\0*", 4)))
    return DrawnKind::Tiff;
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return DrawnKind::Gif;
  if (bytes.starts_with("%PDF-")) return DrawnKind::Pdf;
  // What is left may be SVG, plain or gzipped: librsvg tells.
  if (bytes.starts_with("%!") || bytes.starts_with("{")) return DrawnKind::None;
  return DrawnKind::Svg;
}

PlacedPixels ReadPixels(DrawnKind kind, std::string_view bytes) {
  switch (kind) {
    case DrawnKind::Png: return ReadPngPixels(bytes);
    case DrawnKind::Jpeg: return ReadJpegPixels(bytes);
    case DrawnKind::Tiff: return ReadTiffPixels(bytes);
    // Gif lands here; DrawPlacedFile sends Svg, Pdf and None elsewhere.
    default: return ReadGifPixels(bytes);
  }
}

void DrawImage(cairo_t* cr, const PlacedPixels& pixels, const Placement& placement) {
  const auto width = static_cast<int>(pixels.width);
  const auto height = static_cast<int>(pixels.height);
  if (!MoveIntoPlacement(cr, placement.matrix, placement.rect, width, height)) return;
  // On failure, such as a side past cairo's 32767 pixels, cairo returns an error surface, not
  // null, hence the status test.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  cairo_surface_flush(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  // The argb rows are packed, width words each, while cairo sets its own stride in bytes, so rows
  // are copied one at a time: with width 3, row 2 starts at word 6 of argb.
  for (uint32_t y = 0; y < pixels.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    std::copy_n(pixels.argb.begin() + static_cast<ptrdiff_t>(size_t{y} * pixels.width), pixels.width, row);
  }
  cairo_surface_mark_dirty(image);
  cairo_set_source_surface(cr, image, 0, 0);
  // The filter belongs to the source pattern, so it has to follow cairo_set_source_surface.
  // Nearest keeps enlarged pixels as sharp squares instead of blending them.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_surface_destroy(image);
}

void DrawSvg(cairo_t* cr, std::string_view bytes, const Placement& placement) {
  const PlacedSize size = ReadSvgSize(bytes);
  if (!MoveIntoPlacement(cr, placement.matrix, placement.rect, size.width, size.height)) return;
  GError* error = nullptr;
  const GObjectHandle<RsvgHandle> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
  if (!svg) {
    g_clear_error(&error);
    return;
  }
  // At 72 dpi an inch is 72 units, the same scale on which ReadSvgSize measured the viewport.
  rsvg_handle_set_dpi(svg.get(), 72);
  const RsvgRectangle viewport{0, 0, size.width, size.height};
  if (!rsvg_handle_render_document(svg.get(), cr, &viewport, &error)) g_clear_error(&error);
}

void DrawPdf(cairo_t* cr, std::string_view bytes, const Placement& placement) {
  const PlacedSize size = ReadPdfSize(bytes);
  if (!MoveIntoPlacement(cr, placement.matrix, placement.rect, size.width, size.height)) return;
  GBytes* data = g_bytes_new(bytes.data(), bytes.size());
  GError* error = nullptr;
  const GObjectHandle<PopplerDocument> pdf(poppler_document_new_from_bytes(data, nullptr, &error));
  // The document holds its own reference to the bytes, so this one can go at once, on failure too.
  g_bytes_unref(data);
  if (!pdf) {
    g_clear_error(&error);
    return;
  }
  const GObjectHandle<PopplerPage> page(poppler_document_get_page(pdf.get(), 0));
  if (!page) return;
  poppler_page_render(page.get(), cr);
}

}  // namespace

// The save and restore undo the matrix, source and filter that the drawing functions leave in cr.
// Readers refuse a bad file by throwing std::runtime_error, and the catch lets control run on to
// the restore.
void DrawPlacedFile(cairo_t* cr, const PlacedContent& placed) {
  cairo_save(cr);
  try {
    // Held here because the drawing functions get only views into the string.
    const std::shared_ptr<const std::string> bytes =
        placed.embedded ? placed.embedded : ReadPlacedFileBytes(placed.file);
    const DrawnKind kind = KindOf(*bytes);
    if (kind == DrawnKind::Svg) DrawSvg(cr, *bytes, placed.placement);
    else if (kind == DrawnKind::Pdf) DrawPdf(cr, *bytes, placed.placement);
    else if (kind != DrawnKind::None) DrawImage(cr, ReadPixels(kind, *bytes), placed.placement);
  } catch (const std::runtime_error&) {
    // A file that is missing or does not read draws nothing.
  }
  cairo_restore(cr);
}

}  // namespace host::io
