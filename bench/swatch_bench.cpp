// Swatch work beside the bare colour walk it is built on, on one document of 100,000 paths painted
// with 1,000 colours, a tenth of them with the global colour "G", and 300 swatches: cleaning the
// swatches (a hundred of them unused), and redefining "G", which moves its 10,000 uses to a new
// custom colour. Each change is undone between iterations, outside the timing.
#include <benchmark/benchmark.h>

#include "AIPathStyle.h"
#include "Suites.h"
#include "io/NativeFormat.h"
#include "painted_document.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "styles/DocumentCleanUp.h"
#include "styles/PFieldColor.h"
#include "undone_change.h"

namespace {

void OpenSwatchDocument() {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(bench::PaintedDocument(true, 300), "swatches.json"));
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
}

void IgnoreColour(AIColor*, void*, AIErr* result, bool* changed) {
  *result = kNoErr;
  *changed = false;
}

void BM_SwatchDocumentWalk(benchmark::State& state) {
  OpenSwatchDocument();
  for (auto _ : state) benchmark::DoNotOptimize(sAIPathStyle->WalkColors(nullptr, IgnoreColour, nullptr, 0, nullptr));
  sdk::ReleaseSuites(gImportSuites);
}
BENCHMARK(BM_SwatchDocumentWalk)->Unit(benchmark::kMillisecond);

// Runs the change as a request, then undoes it untimed.
template <typename Change>
void TimeUndoneChange(benchmark::State& state, Change change) {
  OpenSwatchDocument();
  bench::TimeUndoneChange(state, change);
  sdk::ReleaseSuites(gImportSuites);
}

void BM_CleanSwatches(benchmark::State& state) {
  TimeUndoneChange(state, [] { benchmark::DoNotOptimize(CleanSwatches()); });
}
BENCHMARK(BM_CleanSwatches)->Unit(benchmark::kMillisecond);

void BM_RedefineGlobalColour(benchmark::State& state) {
  bool found = false;
  const PFieldColor global(
      nlohmann::json{{"swatchName", "G"}, {"colorSpace", "CMYK"}, {"channel_2", 60}, {"global", true}}, found);
  TimeUndoneChange(state, [&] { benchmark::DoNotOptimize(global.IllustratorColor(nullptr)); });
}
BENCHMARK(BM_RedefineGlobalColour)->Unit(benchmark::kMillisecond);

}  // namespace
