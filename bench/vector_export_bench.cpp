// The save-a-copy step of vector export on a document of 100 artboards, 20 squares each, side by
// side: one 100-page PDF, and 100 SVG files, one per artboard (the document narrowed to that
// artboard for each file, as an export job per artboard leaves it). The files go to the
// temporary folder and are overwritten by each run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AIFilePath.h"
#include "export/ExportVector.h"
#include "export_suites.h"
#include "session_documents.h"
#include "temporary_path.h"

namespace {

constexpr int kBoards = 100;

nlohmann::json BoardsWithSquares(int boards) {
  nlohmann::json artboards = nlohmann::json::array();
  nlohmann::json art = nlohmann::json::array();
  for (int board = 0; board < boards; ++board) {
    const double left = 110.0 * board;
    artboards.push_back({{"name", "Board " + std::to_string(board + 1)}, {"rect", {left, 100, left + 100, 0}}});
    for (int i = 0; i < 20; ++i) {
      const double x = left + 5.0 * (i % 10);
      const double y = 10.0 * (i / 10);
      art.push_back({{"type", "path"}, {"rect", {x, y + 4, x + 4, y}}, {"fill", {{"rgb", {i / 20.0, 0.5, 0.25}}}}});
    }
  }
  nlohmann::json document = bench::LayerDocument("Squares", std::move(art), 100);
  document["artboards"] = std::move(artboards);
  return document;
}

DocumentObject& Boards() {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    auto opened = bench::OpenSessionDocuments({kBoards}, BoardsWithSquares);
    bench::AcquireExportSuites();
    return opened;
  });
  return documents.On(kBoards);
}

ai::FilePath HostPath(const std::filesystem::path& path) {
  return ai::FilePath(ai::UnicodeString(path.string()), true, false);
}

// The host's record of plays and blocks is emptied between runs, so that it doesn't grow.
void ForgetPlays() {
  host::App().actionPlays.clear();
  host::App().actionBlocks.clear();
}

void BM_OnePdfOf100Artboards(benchmark::State& state) {
  Boards();
  const std::filesystem::path file = bench::TemporaryPath("boards.pdf");
  for (auto _ : state) {
    nlohmann::json job = nlohmann::json::object();
    std::string error;
    if (!ExportPdf(job, HostPath(file), error)) state.SkipWithError(error.c_str());
    ForgetPlays();
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_OnePdfOf100Artboards)->Unit(benchmark::kMillisecond);

std::filesystem::path BoardFile(int board) { return bench::TemporaryPath("board-" + std::to_string(board) + ".svg"); }

void BM_HundredSvgFilesOneArtboardEach(benchmark::State& state) {
  DocumentObject& document = Boards();
  const std::vector<host::Artboard> all = document.artboards;
  for (auto _ : state) {
    for (int board = 0; board < kBoards; ++board) {
      document.artboards = {all[static_cast<size_t>(board)]};
      nlohmann::json job = nlohmann::json::object();
      std::string error;
      if (!ExportSvg(job, HostPath(BoardFile(board)), error)) state.SkipWithError(error.c_str());
    }
    ForgetPlays();
  }
  document.artboards = all;
  for (int board = 0; board < kBoards; ++board) std::filesystem::remove(BoardFile(board));
}
BENCHMARK(BM_HundredSvgFilesOneArtboardEach)->Unit(benchmark::kMillisecond);

}  // namespace
