// The JPEG and PNG writers of the export on a 2,000 x 2,000-point artboard beside the encoder
// alone on the same pixels and the rasterizing alone: what a job spends around the encoding
// (rasterizing the document, reading and trimming the pixels, writing the file). The argument is
// the resolution in pixels per inch.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AIDocument.h"
#include "AIFilePath.h"
#include "export/ExportRaster.h"
#include "export/ExportRasterEncoders.h"
#include "export/ExportRasterImage.h"
#include "export/RasterBands.h"
#include "export_suites.h"
#include "session_documents.h"
#include "temporary_path.h"

namespace {

constexpr double kSide = 2000;
constexpr AIDoubleRect kBounds{-3, kSide + 3, kSide + 3, -3};

// 400 squares of 100 points in a grid, each its own colour, some with a stroke.
nlohmann::json Grid(int) {
  nlohmann::json art = nlohmann::json::array();
  for (int i = 0; i < 400; ++i) {
    const double x = 100.0 * (i % 20);
    const double y = 100.0 * (i / 20);
    nlohmann::json square = {{"type", "path"},
                             {"rect", {x + 5, y + 95, x + 95, y + 5}},
                             {"fill", {{"rgb", {(i % 20) / 20.0, (i / 20) / 20.0, 0.5}}}}};
    if (i % 3 == 0) square.merge_patch({{"stroke", {{"gray", 0}}}, {"strokeWidth", 4}});
    art.push_back(square);
  }
  return bench::LayerDocument("Grid", std::move(art), kSide);
}

bench::SessionDocuments& Setup() {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    auto made = bench::OpenSessionDocuments({1}, Grid);
    bench::AcquireExportSuites();
    return made;
  });
  documents.On(1);
  return documents;
}

std::string OutputPath(const char* extension) {
  return bench::TemporaryPath(std::string("writer.") + extension).string();
}

// The pixels of the artboard, the rows of every band the writers hand to the encoder put together.
RasterBuffer ArtboardPixels(int64_t resolution) {
  Setup();
  host::App().documents.BeginRequest();
  bool ok = false;
  ImageOptions options(nlohmann::json{{"resolution", resolution}}, ok);
  RasterBuffer image;
  const BandSink gather = [&image](const RasterBuffer& rows) {
    image.width = rows.width;
    image.channels = rows.channels;
    image.height += rows.height;
    image.data.insert(image.data.end(), rows.data.begin(), rows.data.end());
    return true;
  };
  std::string error;
  RasterizeInBands(options, kBounds, gather, error);
  host::App().documents.EndRequest();
  sAIDocument->Undo();
  return image;
}

// Runs the step once per iteration as a request of its own, undone outside the timing.
template <typename Step>
void RunUndoneRequests(benchmark::State& state, const char* failure, Step step) {
  for (auto _ : state) {
    host::App().documents.BeginRequest();
    if (!step()) state.SkipWithError(failure);
    host::App().documents.EndRequest();
    state.PauseTiming();
    sAIDocument->Undo();
    state.ResumeTiming();
  }
}

// One writer's job per run.
template <typename Writer>
void RunWriter(benchmark::State& state, const char* extension, Writer writer) {
  Setup();
  const nlohmann::json job = {{"fileResolution", state.range(0)}, {"resolution", state.range(0)}};
  const ai::FilePath path(ai::UnicodeString(OutputPath(extension)), true, false);
  RunUndoneRequests(state, "the writer failed", [&] {
    std::string error;
    return writer(job, path, kBounds, error);
  });
  std::filesystem::remove(OutputPath(extension));
}

void BM_PngWriter2000(benchmark::State& state) { RunWriter(state, "png", ExportPng); }
// The host rasterizing the artboard band by band and the rows read back, trimmed, as the writers
// take them: the writers' share that is not encoding.
void BM_RasterizeAlone2000(benchmark::State& state) {
  Setup();
  bool ok = false;
  ImageOptions options(nlohmann::json{{"resolution", state.range(0)}}, ok);
  uint64_t rowsTaken = 0;
  const BandSink count = [&rowsTaken](const RasterBuffer& rows) {
    rowsTaken += rows.height;
    return true;
  };
  RunUndoneRequests(state, "the rasterizing failed", [&] {
    std::string error;
    return RasterizeInBands(options, kBounds, count, error);
  });
  benchmark::DoNotOptimize(rowsTaken);
}
void BM_PngEncoderAlone2000(benchmark::State& state) {
  const RasterBuffer pixels = ArtboardPixels(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(pixels, 2835));
}
void BM_JpegWriter2000(benchmark::State& state) { RunWriter(state, "jpg", ExportJpeg); }
void BM_JpegEncoderAlone2000(benchmark::State& state) {
  const RasterBuffer pixels = ArtboardPixels(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(pixels, 100, 72));
}
BENCHMARK(BM_PngWriter2000)->Arg(72)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncoderAlone2000)->Arg(72)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterizeAlone2000)->Arg(72)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegWriter2000)->Arg(72)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegEncoderAlone2000)->Arg(72)->Unit(benchmark::kMillisecond);

}  // namespace
