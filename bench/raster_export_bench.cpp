// PNG export of a document of 100 artboards, one file per artboard, through the "exportFile"
// request, beside the bare PNG writer run on the same 100 artboards: what the export spends around
// the writer (job expansion and names, preparing the document for each job, the metadata, the
// copy to the final path and the undo).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AIDocument.h"
#include "AIFilePath.h"
#include "export/ExportRaster.h"
#include "export_suites.h"
#include "session_documents.h"
#include "temporary_path.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBoards = 100;
constexpr double kBoardSide = 200;
constexpr double kBoardGap = 20;

// `boards` artboards of 200 points in a row, each with 16 squares of its own colour.
nlohmann::json RowOfBoards(int boards) {
  nlohmann::json artboards = nlohmann::json::array();
  nlohmann::json art = nlohmann::json::array();
  for (int board = 0; board < boards; ++board) {
    const double left = (kBoardSide + kBoardGap) * board;
    artboards.push_back(
        {{"name", "Board " + std::to_string(board + 1)}, {"rect", {left, kBoardSide, left + kBoardSide, 0}}});
    for (int i = 0; i < 16; ++i) {
      const double x = left + 50.0 * (i % 4);
      const double y = 50.0 * (i / 4);
      art.push_back({{"type", "path"},
                     {"rect", {x + 5, y + 45, x + 45, y + 5}},
                     {"fill", {{"rgb", {i / 16.0, board / 100.0, 0.5}}}}});
    }
  }
  nlohmann::json document = bench::LayerDocument("Squares", std::move(art), kBoardSide);
  document["artboards"] = std::move(artboards);
  return document;
}

bench::SessionDocuments& Setup() {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    auto opened = bench::OpenSessionDocuments({kBoards}, RowOfBoards);
    bench::AcquireExportSuites();
    return opened;
  });
  documents.On(kBoards);
  return documents;
}

fs::path OutputFolder() { return bench::TemporaryPath("raster-export"); }

void BM_PngExportOf100Artboards(benchmark::State& state) {
  bench::SessionDocuments& documents = Setup();
  // The export needs the document's file on disk.
  const std::string file = documents.On(kBoards).filePath;
  std::ofstream(file) << "saved";
  const std::string request =
      nlohmann::json{{"formats", {"png"}}, {"folderPath", OutputFolder().string()}, {"fileName", "board"}}.dump();
  for (auto _ : state) {
    const nlohmann::json reply = nlohmann::json::parse(documents.session.Script("exportFile", request).output);
    if (!reply.contains("Results") || reply["Results"].size() != kBoards ||
        reply["Results"][kBoards - 1].value("exportSuccessful", false) == false)
      state.SkipWithError("the export failed");
  }
  fs::remove(file);
  fs::remove_all(OutputFolder());
}

// The writer alone on each board with the preparation's margin, as the export calls it; the raster
// art it leaves is undone outside the timing.
void BM_PngWriterOn100Artboards(benchmark::State& state) {
  Setup();
  fs::create_directories(OutputFolder());
  const ai::FilePath path(ai::UnicodeString((OutputFolder() / "board.png").string()), true, false);
  const nlohmann::json job = {{"fileResolution", 72}};
  for (auto _ : state) {
    for (int board = 0; board < kBoards; ++board) {
      const double left = (kBoardSide + kBoardGap) * board;
      const AIDoubleRect bounds{left - 3, kBoardSide + 3, left + kBoardSide + 3, -3};
      host::App().documents.BeginRequest();
      std::string error;
      if (!ExportPng(job, path, bounds, error)) state.SkipWithError("the writer failed");
      host::App().documents.EndRequest();
      state.PauseTiming();
      sAIDocument->Undo();
      state.ResumeTiming();
    }
  }
  fs::remove_all(OutputFolder());
}

BENCHMARK(BM_PngExportOf100Artboards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngWriterOn100Artboards)->Unit(benchmark::kMillisecond);

}  // namespace
