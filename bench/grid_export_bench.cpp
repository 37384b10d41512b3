// Vector files and a 300 ppi PNG of a grid of 2 x 2 pt squares that never touch, 5,000 to 40,000
// of them, each beside cairo drawing the same squares directly onto the same kind of surface:
// one fill each, and in groups of 256 fills. Both write their file atomically. The writers should
// grow linearly and stay a small multiple of the bare drawing.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "io/AtomicFile.h"
#include "io/VectorFiles.h"
#include "session_documents.h"
#include "temporary_path.h"

namespace {

constexpr int kPerRow = 200;
constexpr double kPitch = 3;
constexpr double kSide = 2;
constexpr int kFillsPerGroup = 256;

enum Kind { kPdf, kSvg, kEps };

double BoardSide(int count) { return kPitch * std::max(kPerRow, (count + kPerRow - 1) / kPerRow); }

// Square `i` of the grid: its left and bottom edges in page points.
double Left(int i) { return kPitch * (i % kPerRow); }
double Bottom(int i) { return kPitch * (i / kPerRow); }

nlohmann::json Grid(int count) {
  nlohmann::json art = nlohmann::json::array();
  for (int i = 0; i < count; ++i)
    art.push_back({{"type", "path"},
                   {"rect", {Left(i), Bottom(i) + kSide, Left(i) + kSide, Bottom(i)}},
                   {"fill", {{"rgb", {0, 0, 0}}}}});
  return bench::LayerDocument("Grid", std::move(art), BoardSide(count));
}

bench::SessionDocuments& Grids() {
  return bench::HostTenant([] { return bench::OpenSessionDocuments({5000, 10000, 20000, 40000}, Grid); });
}

std::string OutputPath(Kind kind) {
  static const char* const extensions[] = {"pdf", "svg", "eps"};
  return bench::TemporaryPath(std::string("grid.") + extensions[kind]).string();
}

void SetKindLabel(benchmark::State& state, Kind kind) {
  static const char* const names[] = {"PDF", "SVG", "EPS"};
  state.SetLabel(names[kind]);
}

void BM_GridVectorFile(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  const DocumentObject& document = Grids().On(static_cast<int>(state.range(1)));
  for (auto _ : state) {
    host::io::AtomicFile file(OutputPath(kind));
    if (kind == kPdf) host::io::PdfFile(document, {}, {}, host::App().colors, file);
    if (kind == kSvg) host::io::SvgFile(document, host::App().colors, file);
    if (kind == kEps) host::io::EpsFile(document, host::App().colors, file);
    file.Commit();
  }
  std::filesystem::remove(OutputPath(kind));
  SetKindLabel(state, kind);
  state.SetComplexityN(state.range(1));
}

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* BareSurface(Kind kind, double side, std::string& bytes) {
  if (kind == kPdf) return cairo_pdf_surface_create_for_stream(Collect, &bytes, side, side);
  if (kind == kSvg) return cairo_svg_surface_create_for_stream(Collect, &bytes, side, side);
  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(Collect, &bytes, side, side);
  cairo_ps_surface_set_eps(surface, 1);
  return surface;
}

// The squares, y up, each filled on its own; with `grouped`, every 256 fills are painted as one group.
void DrawBareGrid(cairo_t* cr, int count, double side, bool grouped) {
  cairo_scale(cr, 1, -1);
  cairo_translate(cr, 0, -side);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int i = 0; i < count; ++i) {
    if (grouped && i % kFillsPerGroup == 0) cairo_push_group(cr);
    cairo_rectangle(cr, Left(i), Bottom(i), kSide, kSide);
    cairo_fill(cr);
    if (grouped && (i % kFillsPerGroup == kFillsPerGroup - 1 || i == count - 1)) {
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
    }
  }
}

void BM_BareCairoGrid(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  const bool grouped = state.range(2) != 0;
  const double side = BoardSide(count);
  for (auto _ : state) {
    std::string bytes;
    cairo_surface_t* surface = BareSurface(kind, side, bytes);
    cairo_t* cr = cairo_create(surface);
    DrawBareGrid(cr, count, side, grouped);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    host::io::WriteFileAtomically(OutputPath(kind), bytes);
  }
  std::filesystem::remove(OutputPath(kind));
  SetKindLabel(state, kind);
  state.SetComplexityN(count);
}

const std::vector<int64_t> kKinds = {kPdf, kSvg, kEps};
const std::vector<int64_t> kCounts = {5000, 10000, 20000, 40000};

BENCHMARK(BM_GridVectorFile)->ArgsProduct({kKinds, kCounts})->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BareCairoGrid)->ArgsProduct({kKinds, kCounts, {0, 1}})->Unit(benchmark::kMillisecond)->Complexity();

// The host's PNG of the 40,000-square grid at 300 ppi (drawn, encoded, written), beside cairo
// drawing the squares into an image of the same size and writing it as PNG.
constexpr double kPngResolution = 300;

void BM_GridPng300(benchmark::State& state) {
  bench::SessionDocuments& grids = Grids();
  grids.On(40000);
  const std::string path = bench::TemporaryPath("grid.png").string();
  for (auto _ : state) grids.session.RenderCurrent(path, kPngResolution);
  std::filesystem::remove(path);
}
BENCHMARK(BM_GridPng300)->Unit(benchmark::kMillisecond);

void BM_BareCairoGridPng300(benchmark::State& state) {
  const double side = BoardSide(40000);
  const double scale = kPngResolution / 72;
  const int pixels = static_cast<int>(std::ceil(side * scale));
  const std::string path = bench::TemporaryPath("grid-bare.png").string();
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    DrawBareGrid(cr, 40000, side, false);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(surface, Collect, &bytes);
    cairo_surface_destroy(surface);
    host::io::WriteFileAtomically(path, bytes);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_BareCairoGridPng300)->Unit(benchmark::kMillisecond);

}  // namespace
