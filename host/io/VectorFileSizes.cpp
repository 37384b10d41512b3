// The sizes of placed vector files: SVG with librsvg, PDF with poppler, EPS by its header
// comments, and native documents by their first artboard.
#include <librsvg/rsvg.h>
#include <poppler.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "GObjectHandle.h"
#include "NativeFormat.h"
#include "PlacedFileSizes.h"

namespace host::io {
namespace {

constexpr double kSvgPixelsPerInch = 72;  // an SVG pixel lands as one point
// The header comments of an EPS file end at %%EndComments or, at the latest, this far in.
constexpr size_t kEpsHeaderLength = size_t{64} * 1024;
// SVG text, plain or expanded from SVGZ, up to this length is parsed; the parsed tree costs many
// times more, so longer text is refused before parsing.
constexpr size_t kMaxSvgBytes = size_t{32} << 20;
// Gzipped SVG expands this much at a time.
constexpr size_t kExpansionStep = size_t{64} * 1024;

[[noreturn]] void RefuseVector(const std::string& kind, const std::string& fault) {
  throw std::runtime_error("not a readable " + kind + " file: " + fault);
}

PlacedSize Checked(const std::string& kind, double width, double height) {
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) RefuseVector(kind, "no size");
  return {width, height};
}

// Takes the error's message and frees it.
std::string Message(GError* error) {
  if (error == nullptr) return "broken";
  std::string text = error->message;
  g_error_free(error);
  return text;
}

// Numbers of a %%BoundingBox line; nullopt for "(atend)" or a broken line.
std::optional<PlacedSize> BoundingBox(const std::string& line) {
  std::istringstream numbers(line.substr(std::string("%%BoundingBox:").size()));
  numbers.imbue(std::locale::classic());
  double left = 0, bottom = 0, right = 0, top = 0;
  if (!(numbers >> left >> bottom >> right >> top)) return std::nullopt;
  return PlacedSize{right - left, top - bottom};
}

struct InflateEnd {
  void operator()(z_stream* stream) const { inflateEnd(stream); }
};

// The text of gzipped SVG (every member), refused once it grows past the bound.
std::string Gunzipped(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) RefuseVector("SVG", "can't expand it");
  const std::unique_ptr<z_stream, InflateEnd> ending(&stream);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string text;
  std::array<char, kExpansionStep> chunk{};
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) RefuseVector("SVG", "its compressed data is broken");
    text.append(chunk.data(), chunk.size() - stream.avail_out);
    if (text.size() > kMaxSvgBytes) RefuseVector("SVG", "it expands to more than 32 MiB");
    if (result == Z_STREAM_END && stream.avail_in == 0) return text;
    if (result == Z_STREAM_END && inflateReset(&stream) != Z_OK) RefuseVector("SVG", "can't expand it");
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
      RefuseVector("SVG", "its compressed data ends early");
  }
}

bool Gzipped(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b'; }

}  // namespace

PlacedSize ReadSvgSize(std::string_view bytes) {
  std::string expanded;
  if (Gzipped(bytes)) bytes = expanded = Gunzipped(bytes);
  if (bytes.size() > kMaxSvgBytes) RefuseVector("SVG", "longer than 32 MiB");
  GError* error = nullptr;
  const GObjectHandle<RsvgHandle> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
  if (!svg) RefuseVector("SVG", Message(error));
  rsvg_handle_set_dpi(svg.get(), kSvgPixelsPerInch);
  gdouble width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) return Checked("SVG", width, height);
  gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
  RsvgLength lengthX{}, lengthY{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(svg.get(), &hasWidth, &lengthX, &hasHeight, &lengthY, &hasViewBox, &viewBox);
  if (!hasViewBox) RefuseVector("SVG", "neither a size nor a view box");
  return Checked("SVG", viewBox.width, viewBox.height);
}

PlacedSize ReadPdfSize(std::string_view bytes) {
  GBytes* data = g_bytes_new(bytes.data(), bytes.size());
  GError* error = nullptr;
  const GObjectHandle<PopplerDocument> pdf(poppler_document_new_from_bytes(data, nullptr, &error));
  g_bytes_unref(data);
  if (!pdf) RefuseVector("PDF", Message(error));
  if (poppler_document_get_n_pages(pdf.get()) < 1) RefuseVector("PDF", "no pages");
  const GObjectHandle<PopplerPage> page(poppler_document_get_page(pdf.get(), 0));
  if (!page) RefuseVector("PDF", "the first page does not read");
  PopplerRectangle box{};
  poppler_page_get_crop_box(page.get(), &box);
  return Checked("PDF", std::fabs(box.x2 - box.x1), std::fabs(box.y2 - box.y1));
}

PlacedSize ReadEpsSize(std::string_view bytes) {
  if (!bytes.starts_with("%!PS-Adobe-") ||
      bytes.substr(0, bytes.find_first_of("\r\n")).find("EPSF") == std::string_view::npos)
    RefuseVector("EPS", "no EPS header line");
  std::istringstream header(std::string(bytes.substr(0, kEpsHeaderLength)));
  for (std::string line; std::getline(header, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("%%EndComments") || !line.starts_with("%")) break;
    if (!line.starts_with("%%BoundingBox:")) continue;
    if (const std::optional<PlacedSize> box = BoundingBox(line)) return Checked("EPS", box->width, box->height);
  }
  RefuseVector("EPS", "no %%BoundingBox in its header");
}

PlacedSize ReadNativeDocumentSize(std::string_view bytes) {
  const std::unique_ptr<DocumentObject> document = ReadDocument(std::string(bytes), "placed document");
  if (document->artboards.empty()) RefuseVector("native document", "no artboard");
  const AIRealRect& rect = document->artboards.front().rect;
  return Checked("native document", std::fabs(rect.right - rect.left), std::fabs(rect.top - rect.bottom));
}

}  // namespace host::io
