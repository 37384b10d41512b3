// A test export of every artboard of a document, one file per artboard, with a counter and a
// time stamp in every name: the expansion, the naming steps and the test of each job. The time
// per artboard should stay the same as the artboards grow.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HostSession.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"

namespace {

namespace fs = std::filesystem;

host::HostSession& ExportSession() {
  static host::HostSession* session = [] {
    host::ResetApp();
    auto* started = new host::HostSession();
    started->Load(host::DefaultPluginPath());
    started->Start();
    return started;
  }();
  return *session;
}

// A saved document of `count` artboards in a row, one path on the first, current.
void OpenBoards(const fs::path& folder, int64_t count) {
  nlohmann::json boards = nlohmann::json::array();
  for (int64_t i = 0; i < count; ++i)
    boards.push_back({{"name", "Board " + std::to_string(i + 1)}, {"rect", {i * 120, 100, i * 120 + 100, 0}}});
  const nlohmann::json document = {
      {"format", "tolv-document"},
      {"version", 1},
      {"artboards", boards},
      {"layers", {{{"name", "L"}, {"art", {{{"type", "path"}, {"rect", {10, 90, 40, 60}}}}}}}}};
  const fs::path file = folder / "boards.ai";
  std::ofstream(file) << document.dump();
  host::App().documents.CloseAll();
  host::App().documents.Adopt(host::io::ReadDocument(document.dump(), file.string()));
}

void BM_TestExportOfEveryArtboard(benchmark::State& state) {
  host::HostSession& session = ExportSession();
  const fs::path folder = fs::temp_directory_path() / ("tolv-export-bench-" + std::to_string(state.range(0)));
  fs::create_directories(folder);
  OpenBoards(folder, state.range(0));
  const std::string request =
      nlohmann::json{{"formats", {"png"}},
                     {"testExport", true},
                     {"folderPath", (folder / "out").string()},
                     {"prefix", {{{"command", "counter"}, {"name", "file"}, {"padding", 4}}, "_"}},
                     {"fileName", {{{"command", "artboard_name"}, {"delimiter", "-"}}, "_", {{"command", "time_stamp"}}}}}
          .dump();
  for (auto _ : state) benchmark::DoNotOptimize(session.Script("exportFile", request));
  host::App().documents.CloseAll();
  fs::remove_all(folder);
  state.SetComplexityN(state.range(0));
  state.counters["perArtboard"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_TestExportOfEveryArtboard)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
