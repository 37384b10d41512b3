// The document model at 1,000 to 1,000,000 art objects: opening a native-format file as the host
// writes it beside a bare parse of the same file, the matching-art query over all art, undoing a
// change, and saving beside a bare dump of the same file. Each should grow linearly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIDocument.h"
#include "AIMatchingArt.h"
#include "AIMdMemory.h"
#include "io/AtomicFile.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"
#include "shared_host.h"
#include "temporary_path.h"

namespace {

constexpr int kLayers = 10;
// A group counts as an object too, so each group with its paths makes ten.
constexpr int kPathsPerGroup = 9;

// A document of `count` art objects: ten layers of groups, each group holding nine paths.
std::string GeneratedDocument(int count) {
  // For 1,000 objects this is 1000 / 10 / 10 = 10 groups a layer, and 10 layers of 10 groups of 10
  // objects give 1,000 again; the layers themselves are not counted. Integer division rounds down,
  // so counts should be multiples of 100.
  int groupsPerLayer = count / kLayers / (kPathsPerGroup + 1);
  std::ostringstream text;
  text << R"({"format": "tolv-document", "version": 1, "layers": [)";
  for (int layer = 0; layer < kLayers; ++layer) {
    text << (layer ? "," : "") << R"({"name": "Layer )" << layer << R"(", "art": [)";
    for (int group = 0; group < groupsPerLayer; ++group) {
      text << (group ? "," : "") << R"({"type": "group", "children": [)";
      for (int path = 0; path < kPathsPerGroup; ++path) {
        // Path 3 of group 2 gets the rectangle 30, 2, 35, 1: paths stand side by side with gaps of
        // 5, and each group lies one unit above the last. The path number completes the tag's
        // name, which keeps its length while the number is a single digit.
        text << (path ? "," : "") << R"({"type": "path", "fill": {"rgb": [1, 0, 0]}, "rect": [)" << path * 10 << ","
             << group << "," << path * 10 + 5 << "," << group - 1 << R"(], "hostTags": [["_t_tag_0000000)" << path
             << R"(", "string", "t"]]})";
      }
      text << "]}";
    }
    text << "]}";
  }
  text << "]}";
  return text.str();
}

// The generated document of each size as the host saves it, written once per run.
const std::string& DocumentFile(int count) {
  // Removed when the run ends.
  static struct Files : std::map<int, std::string> {
    ~Files() {
      for (const auto& [count, path] : *this) std::filesystem::remove(path);
    }
  } files;
  // The first request for a size inserts an empty path, which marks the file as not yet written.
  // Map references survive later insertions, so the returned one stays valid as other sizes are
  // added.
  auto& path = files[count];
  if (path.empty()) {
    const std::string generated = bench::TemporaryPath(std::to_string(count) + "-generated.json").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the host opens it.
    std::ofstream(generated) << GeneratedDocument(count);
    bench::FreshHost();
    path = bench::TemporaryPath(std::to_string(count) + ".json").string();
    host::io::SaveDocument(host::OpenDocument(generated), path);
    // Drops the document opened for the conversion. A first request for a size therefore resets
    // the host, and must come before the caller opens anything it means to keep.
    bench::FreshHost();
    std::filesystem::remove(generated);
  }
  return path;
}

// The cast is unchecked: `Suite` must be the type that belongs to `id`.
template <typename Suite>
const Suite* Acquire(SuiteId id) {
  const void* suite = nullptr;
  host::App().suites.Acquire(id.name, id.version, &suite);
  return static_cast<const Suite*>(suite);
}

DocumentObject& OpenFresh(int count) {
  bench::FreshHost();
  return host::OpenDocument(DocumentFile(count));
}

void BM_Open(benchmark::State& state) {
  const std::string& file = DocumentFile(int(state.range(0)));
  bench::FreshHost();
  for (auto _ : state) {
    DocumentObject& document = host::OpenDocument(file);
    // Closing is kept out of the timing, and stops the opened documents from piling up over the
    // iterations.
    state.PauseTiming();
    host::App().documents.Close(document);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

std::string FileText(const std::string& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text is read before the loop, so this times parsing from memory alone, while BM_Open also
// reads the file.
void BM_BareParse(benchmark::State& state) {
  const std::string text = FileText(DocumentFile(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetComplexityN(state.range(0));
}

void BM_BareDump(benchmark::State& state) {
  const nlohmann::json parsed = nlohmann::json::parse(FileText(DocumentFile(int(state.range(0)))));
  std::string file = DocumentFile(int(state.range(0))) + ".dumped";
  // Writing the file is timed along with the dump, to compare with a save that also ends on disk.
  for (auto _ : state) host::io::WriteFileAtomically(file, parsed.dump(2));
  std::filesystem::remove(file);
  state.SetComplexityN(state.range(0));
}

void BM_MatchAllArt(benchmark::State& state) {
  OpenFresh(int(state.range(0)));
  auto matching = Acquire<AIMatchingArtSuite>(kAIMatchingArtSuite);
  auto memory = Acquire<AIMdMemorySuite>(kAIMdMemorySuite);
  AIMatchingArtSpec all{-1, 0, 0};
  for (auto _ : state) {
    AIArtHandle* block = nullptr;
    int32_t count = 0;
    matching->GetMatchingArt(&all, 1, &block, &count);
    benchmark::DoNotOptimize(count);
    // The caller owns the returned block; without this, every iteration would leak an array of
    // handles.
    memory->DisposeBlock(block);
  }
  state.SetComplexityN(state.range(0));
}

// Disposes a whole layer's groups as one request, then undoes it.
void BM_UndoDisposal(benchmark::State& state) {
  OpenFresh(int(state.range(0)));
  auto art = Acquire<AIArtSuite>(kAIArtSuite);
  auto document = Acquire<AIDocumentSuite>(kAIDocumentSuite);
  AIArtHandle layerGroup = nullptr;
  art->GetFirstArtOfLayer(nullptr, &layerGroup);
  for (auto _ : state) {
    state.PauseTiming();
    // The bracket makes all the disposals one undo step, so the single Undo below restores the
    // whole layer and the next iteration finds the same groups to dispose.
    host::App().documents.BeginRequest();
    AIArtHandle group = nullptr, next = nullptr;
    for (art->GetArtFirstChild(layerGroup, &group); group != nullptr; group = next) {
      // The sibling is read first, because the group cannot be asked for it once disposed.
      art->GetArtSibling(group, &next);
      art->DisposeArt(group);
    }
    host::App().documents.EndRequest();
    state.ResumeTiming();
    document->Undo();
  }
  state.SetComplexityN(state.range(0));
}

void BM_Save(benchmark::State& state) {
  DocumentObject& document = OpenFresh(int(state.range(0)));
  // OpenFresh has already had this size written, so the call only looks up the path and does not
  // reset the host under `document`.
  std::string file = DocumentFile(int(state.range(0))) + ".saved";
  for (auto _ : state) host::io::SaveDocument(document, file);
  // Measured on the file left by the last save, before it is removed.
  state.counters["bytesPerObject"] = double(std::filesystem::file_size(file)) / double(state.range(0));
  std::filesystem::remove(file);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Open)
    ->RangeMultiplier(10)
    ->Range(1000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BareParse)
    ->RangeMultiplier(10)
    ->Range(1000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Save)
    ->RangeMultiplier(10)
    ->Range(1000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BareDump)
    ->RangeMultiplier(10)
    ->Range(1000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_MatchAllArt)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
// The timed undo restores one layer, a tenth of the objects (100 of 1,000), so its cost should
// still be linear in the document's size.
BENCHMARK(BM_UndoDisposal)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
