// A test export of every artboard of a document, one file per artboard, with a counter and a
// time stamp in every name: the expansion, the naming steps and the test of each job. The time
// per artboard should stay the same as the artboards grow.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "session_documents.h"
#include "temporary_path.h"

namespace {

namespace fs = std::filesystem;

// `count` artboards in a row, one path on the first.
nlohmann::json Boards(int count) {
  nlohmann::json document = bench::LayerDocument("L", {{{"type", "path"}, {"rect", {10, 90, 40, 60}}}}, 100);
  nlohmann::json& boards = document["artboards"];
  boards.clear();
  for (int i = 0; i < count; ++i)
    boards.push_back({{"name", "Board " + std::to_string(i + 1)}, {"rect", {i * 120, 100, i * 120 + 100, 0}}});
  return document;
}

bench::SessionDocuments& Setup() {
  return bench::HostTenant([] { return bench::OpenSessionDocuments({250, 500, 1000}, Boards); });
}

void BM_TestExportOfEveryArtboard(benchmark::State& state) {
  bench::SessionDocuments& documents = Setup();
  const auto count = static_cast<int>(state.range(0));
  // The export needs the document's file on disk.
  const std::string file = documents.On(count).filePath;
  std::ofstream(file) << "saved";
  const fs::path out = bench::TemporaryPath("export-" + std::to_string(count));
  const std::string request =
      nlohmann::json{
          {"formats", {"png"}},
          {"testExport", true},
          {"folderPath", out.string()},
          {"prefix", {{{"command", "counter"}, {"name", "file"}, {"padding", 4}}, "_"}},
          {"fileName", {{{"command", "artboard_name"}, {"delimiter", "-"}}, "_", {{"command", "time_stamp"}}}}}
          .dump();
  for (auto _ : state) benchmark::DoNotOptimize(documents.session.Script("exportFile", request));
  fs::remove(file);
  fs::remove_all(out);
  state.SetComplexityN(count);
  state.counters["perArtboard"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TestExportOfEveryArtboard)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
