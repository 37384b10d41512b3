// Barcodes drawn one request at a time into one document (QR Code and EAN-13, 250 to 1,000 of
// each), and one request placing a copy into each of 250 to 1,000 targets. Each should grow
// linearly with the count.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FixtureTags.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"
#include "started_session.h"

namespace {

// A current document holding `targets` rectangles tagged "target". A fixture's tags are written
// by the plug-in, as when a document is opened before start-up.
void OpenDocument(host::HostSession& session, int64_t targets) {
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
  host::ApplyFixtureTags(session);
}

// Ends the run with the reason. The reason goes to the error stream as well: the library's report
// of a benchmark with a complexity fit can crash when every run of it failed.
bool Stop(benchmark::State& state, const std::string& reason) {
  std::cerr << "barcode benchmark: " << reason << "\n";
  state.SkipWithError(reason.c_str());
  return false;
}

// A request that failed would time nothing worth reporting: the run stops with its reply.
bool Drew(const host::ScriptReply& reply, benchmark::State& state) {
  if (reply.output.find(R"("OK":true)") != std::string::npos) return true;
  return Stop(state, "barcode failed: " + reply.output.substr(0, 200));
}

// A placement that filled fewer targets than the document holds (a tag search that found none
// leaves one barcode at the origin) would time something else: the run stops with the count.
bool PlacedInto(const host::ScriptReply& reply, int64_t targets, benchmark::State& state) {
  if (!Drew(reply, state)) return false;
  const nlohmann::json parsed = nlohmann::json::parse(reply.output, nullptr, false);
  const size_t placed = parsed.contains("instances") ? parsed.at("instances").size() : 0;
  if (placed == static_cast<size_t>(targets)) return true;
  return Stop(state, "placed " + std::to_string(placed) + " copies into " + std::to_string(targets) +
                         " targets: " + reply.output.substr(0, 300));
}

void DrawSymbols(benchmark::State& state, const std::string& format, const std::string& data) {
  host::HostSession& session = bench::StartedSession();
  state.SetComplexityN(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    OpenDocument(session, 0);
    state.ResumeTiming();
    for (int64_t i = 0; i < state.range(0); ++i) {
      const nlohmann::json request = {{"format", format}, {"data", data + std::to_string(100000 + i)}};
      if (!Drew(session.Script("barcode", request.dump()), state)) return;
    }
  }
  host::App().documents.CloseAll();
}

void BM_DrawQrCodes(benchmark::State& state) { DrawSymbols(state, "QR Code", "https://example.org/item/"); }
BENCHMARK(BM_DrawQrCodes)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DrawEan13s(benchmark::State& state) { DrawSymbols(state, "EAN-13", "400638"); }
BENCHMARK(BM_DrawEan13s)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// One request fitting a copy of an EAN-13 symbol into each of `count` tagged rectangles.
void BM_PlaceCopies(benchmark::State& state) {
  host::HostSession& session = bench::StartedSession();
  const std::string request = R"({"format": "EAN-13", "data": "400638133393", "tagSearch": "target"})";
  state.SetComplexityN(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    OpenDocument(session, state.range(0));
    state.ResumeTiming();
    if (!PlacedInto(session.Script("barcode", request), state.range(0), state)) return;
  }
  host::App().documents.CloseAll();
}
BENCHMARK(BM_PlaceCopies)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
