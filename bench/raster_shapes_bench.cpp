// The cost per pixel of a raster export by the shape of the image: a square, a wide and a tall
// image of the same 64 million pixels and the same art (400 cells, each a filled and stroked
// rectangle and a curved shape), written as PNG by the export's writer and, beside it, rasterized
// band by band without encoding. Every run counts its pixels, so items per second compare the
// shapes directly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AIDocument.h"
#include "AIFilePath.h"
#include "export/ExportRaster.h"
#include "export/RasterBands.h"
#include "export_suites.h"
#include "session_documents.h"
#include "temporary_path.h"

namespace {

constexpr int kCells = 400;

struct Shape {
  const char* name;
  int columns;  // cells across; kCells / columns down
  double cellWidth;
  double cellHeight;
};

// 64,000,000 pixels each at 72 ppi: 8000 x 8000, 1,000,000 x 64 and 64 x 1,000,000. The wide image
// is as wide as the widest PNG files.
constexpr Shape kShapes[] = {{"square", 20, 400, 400}, {"wide", 400, 2500, 64}, {"tall", 1, 64, 2500}};

double WidthOf(const Shape& shape) { return shape.columns * shape.cellWidth; }
double HeightOf(const Shape& shape) { return (kCells / shape.columns) * shape.cellHeight; }

// In each cell a rectangle with a stroke, and a closed curve across it.
nlohmann::json ShapeDocument(int index) {
  const Shape& shape = kShapes[index];
  const double w = shape.cellWidth;
  const double h = shape.cellHeight;
  nlohmann::json art = nlohmann::json::array();
  for (int i = 0; i < kCells; ++i) {
    const double x = w * (i % shape.columns);
    const double y = h * (i / shape.columns);
    art.push_back({{"type", "path"},
                   {"rect", {x + 0.1 * w, y + 0.9 * h, x + 0.9 * w, y + 0.1 * h}},
                   {"fill", {{"rgb", {(i % 20) / 20.0, (i / 20) / 20.0, 0.5}}}},
                   {"stroke", {{"gray", 0}}},
                   {"strokeWidth", 3}});
    art.push_back({{"type", "path"},
                   {"closed", true},
                   {"points",
                    {{x + 0.2 * w, y + 0.5 * h, x + 0.2 * w, y + 0.2 * h, x + 0.2 * w, y + 0.8 * h},
                     {x + 0.8 * w, y + 0.5 * h, x + 0.8 * w, y + 0.8 * h, x + 0.8 * w, y + 0.2 * h}}},
                   {"fill", {{"rgb", {0.9, 0.6, (i % 7) / 7.0}}}}});
  }
  nlohmann::json document = bench::LayerDocument("Cells", std::move(art), 0);
  document["artboards"] = {{{"rect", {0, HeightOf(shape), WidthOf(shape), 0}}}};
  return document;
}

bench::SessionDocuments& Setup(int shape) {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    auto made = bench::OpenSessionDocuments({0, 1, 2}, ShapeDocument);
    bench::AcquireExportSuites();
    return made;
  });
  documents.On(shape);
  return documents;
}

// The shape's area with the three pixels of margin the preparation adds on every side.
AIDoubleRect BoundsOf(const Shape& shape) { return {-3, HeightOf(shape) + 3, WidthOf(shape) + 3, -3}; }

// Runs the step on the shape's document, set up and current, once per iteration as a request of its
// own, undone outside the timing, and counts the image's pixels.
template <typename Step>
void RunShape(benchmark::State& state, Step step) {
  const Shape& shape = kShapes[state.range(0)];
  state.SetLabel(shape.name);
  for (auto _ : state) {
    host::App().documents.BeginRequest();
    if (!step(BoundsOf(shape))) state.SkipWithError("the raster export failed");
    host::App().documents.EndRequest();
    state.PauseTiming();
    sAIDocument->Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(WidthOf(shape) * HeightOf(shape)));
}

void BM_PngWriterPerPixel(benchmark::State& state) {
  Setup(static_cast<int>(state.range(0)));
  const std::filesystem::path file = bench::TemporaryPath("shape.png");
  const ai::FilePath path(ai::UnicodeString(file.string()), true, false);
  const nlohmann::json job = {{"fileResolution", 72}, {"resolution", 72}};
  RunShape(state, [&](const AIDoubleRect& bounds) {
    std::string error;
    return ExportPng(job, path, bounds, error);
  });
  std::filesystem::remove(file);
}

void BM_RasterizeBandsPerPixel(benchmark::State& state) {
  Setup(static_cast<int>(state.range(0)));
  bool ok = false;
  ImageOptions options(nlohmann::json{{"resolution", 72}}, ok);
  uint64_t rows = 0;
  const BandSink count = [&rows](const RasterBuffer& band) {
    rows += band.height;
    return true;
  };
  RunShape(state, [&](const AIDoubleRect& bounds) {
    std::string error;
    return RasterizeInBands(options, bounds, count, error);
  });
  benchmark::DoNotOptimize(rows);
}

BENCHMARK(BM_PngWriterPerPixel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RasterizeBandsPerPixel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
