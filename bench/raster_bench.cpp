// Rendering and rasterizing. A document of 10,000 filled and stroked paths on a 500-point square
// rendered at 300 ppi in RGB, in grey, in CMYK (two passes of the renderer) and in RGB without
// anti-aliasing, side by side. And the rasterize request over 1,000 tagged objects beside the bare
// rendering of the same objects: the request's cost over the drawing itself (search, art set,
// tags, removal).
#include <benchmark/benchmark.h>

#include "AIDocument.h"
#include "io/Renderer.h"
#include "session_documents.h"

namespace {

// `count` squares of 4 points on a grid of 5, every one filled and stroked, every one tagged.
nlohmann::json Squares(int count) {
  nlohmann::json art = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const double x = 5.0 * (i % 100);
    const double y = 5.0 * (i / 100);
    art.push_back({{"type", "path"},
                   {"rect", {x, y + 4, x + 4, y}},
                   {"fill", {{"rgb", {(i % 10) / 10.0, 0.5, 0.25}}}},
                   {"stroke", {{"gray", 0}}},
                   {"strokeWidth", 0.5},
                   {"tags", {"square"}}});
  }
  return bench::LayerDocument("Squares", std::move(art), 500);
}

bench::SessionDocuments& Setup() {
  return bench::HostTenant([] { return bench::OpenSessionDocuments({1000, 10000}, Squares); });
}

const DocumentObject& CurrentOf(int count) { return Setup().On(count); }

void Render(benchmark::State& state, int16_t space, bool antiAlias) {
  const DocumentObject& document = CurrentOf(10000);
  host::io::RenderSettings settings;
  settings.area = {0, 500, 500, 0};
  settings.resolution = 300;
  settings.space = space;
  settings.antiAlias = antiAlias;
  for (auto _ : state) {
    host::RasterPixels pixels;
    benchmark::DoNotOptimize(host::io::RenderDocument(document, settings, host::App().colors, pixels));
  }
}

void BM_Render10000PathsRgb(benchmark::State& state) { Render(state, host::kRasterRGB, true); }
void BM_Render10000PathsGrey(benchmark::State& state) { Render(state, host::kRasterGray, true); }
void BM_Render10000PathsCmyk(benchmark::State& state) { Render(state, host::kRasterCMYK, true); }
void BM_Render10000PathsRgbAliased(benchmark::State& state) { Render(state, host::kRasterRGB, false); }
BENCHMARK(BM_Render10000PathsRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render10000PathsGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render10000PathsCmyk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render10000PathsRgbAliased)->Unit(benchmark::kMillisecond);

// The request, undone after each run so that every run finds the same 1,000 objects.
void BM_Rasterize1000TaggedObjects(benchmark::State& state) {
  CurrentOf(1000);
  host::HostSession& session = Setup().session;
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Script("rasterize", R"({"tagSearch":"square"})"));
    state.PauseTiming();
    sAIDocument->Undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Rasterize1000TaggedObjects)->Unit(benchmark::kMillisecond);

// The same objects drawn alone, into the same raster (their bounds at 72 ppi).
void BM_Render1000ObjectsAlone(benchmark::State& state) {
  const DocumentObject& document = CurrentOf(1000);
  std::vector<const ArtObject*> squares;
  for (const ArtObject* art = document.Root().firstChild->firstChild; art != nullptr; art = art->next)
    squares.push_back(art);
  host::io::RenderSettings settings;
  settings.area = {-0.25, 49.25, 499.25, -0.25};
  for (auto _ : state) {
    host::RasterPixels pixels;
    benchmark::DoNotOptimize(host::io::RenderArt(squares, settings, host::App().colors, pixels));
  }
}
BENCHMARK(BM_Render1000ObjectsAlone)->Unit(benchmark::kMillisecond);

}  // namespace
