// Barcodes drawn one request at a time into one document (QR Code and EAN-13, 250 to 1,000 of
// each), and one request placing a copy into each of 250 to 1,000 targets. Each should grow
// linearly with the count.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "started_session.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"

namespace {

// A current document holding `targets` rectangles tagged "target".
void OpenDocument(int64_t targets) {
  nlohmann::json art = nlohmann::json::array();
  for (int64_t i = 0; i < targets; ++i) {
    const double left = double(i % 40) * 30;
    const double top = -double(i / 40) * 20;
    art.push_back({{"type", "path"}, {"rect", {left, top, left + 25, top - 15}}, {"tags", {"target"}}});
  }
  const nlohmann::json document = {
      {"format", "tolv-document"}, {"version", 1}, {"layers", {{{"name", "Layer 1"}, {"art", art}}}}};
  host::App().documents.CloseAll();
  host::App().documents.Adopt(host::io::ReadDocument(document.dump(), "barcodes.json"));
}

// A request that failed would time nothing worth reporting: the run stops with its reply.
bool Drew(const host::ScriptReply& reply, benchmark::State& state) {
  if (reply.output.find(R"("OK":true)") != std::string::npos) return true;
  state.SkipWithError(("barcode failed: " + reply.output.substr(0, 200)).c_str());
  return false;
}

void DrawSymbols(benchmark::State& state, const std::string& format, const std::string& data) {
  host::HostSession& session = bench::StartedSession();
  for (auto _ : state) {
    state.PauseTiming();
    OpenDocument(0);
    state.ResumeTiming();
    for (int64_t i = 0; i < state.range(0); ++i) {
      const nlohmann::json request = {{"format", format}, {"data", data + std::to_string(100000 + i)}};
      if (!Drew(session.Script("barcode", request.dump()), state)) return;
    }
  }
  host::App().documents.CloseAll();
  state.SetComplexityN(state.range(0));
}

void BM_DrawQrCodes(benchmark::State& state) { DrawSymbols(state, "QR Code", "https://example.org/item/"); }
BENCHMARK(BM_DrawQrCodes)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DrawEan13s(benchmark::State& state) { DrawSymbols(state, "EAN-13", "400638"); }
BENCHMARK(BM_DrawEan13s)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// One request fitting a copy of an EAN-13 symbol into each of `count` tagged rectangles.
void BM_PlaceCopies(benchmark::State& state) {
  host::HostSession& session = bench::StartedSession();
  const std::string request = R"({"format": "EAN-13", "data": "400638133393", "tagSearch": "target"})";
  for (auto _ : state) {
    state.PauseTiming();
    OpenDocument(state.range(0));
    state.ResumeTiming();
    if (!Drew(session.Script("barcode", request), state)) return;
  }
  host::App().documents.CloseAll();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlaceCopies)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
