// The cost of the request roads themselves: a script message round trip through the loaded
// plug-in, the same trivial request on documents of growing size (it should not grow), and a
// batch of many items beside as many single messages.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "model/Tree.h"
#include "started_session.h"

namespace {

void BM_ScriptRoundTrip(benchmark::State& state) {
  host::HostSession& session = bench::StartedSession();
  for (auto _ : state) benchmark::DoNotOptimize(session.Script("comment", "{\"uid\":\"1\"}"));
}
BENCHMARK(BM_ScriptRoundTrip);

// A document of `count` paths on one layer, current.
void MakeCurrentDocument(int64_t count) {
  host::App().documents.CloseAll();
  DocumentObject& document = host::App().documents.New(host::ColorModel::RGB, 1000, 1000);
  ArtObject& layerGroup = *document.Root().firstChild;
  for (int64_t i = 0; i < count; ++i) host::Link(document.NewArt(host::ArtKind::Path), {&layerGroup, nullptr});
}

void BM_TrivialRequestOnDocument(benchmark::State& state) {
  host::HostSession& session = bench::StartedSession();
  MakeCurrentDocument(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(session.Script("comment", "{\"uid\":\"1\"}"));
  host::App().documents.CloseAll();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TrivialRequestOnDocument)->RangeMultiplier(10)->Range(1000, 1'000'000)->Complexity();

void BM_SingleComments(benchmark::State& state) {
  host::HostSession& session = bench::StartedSession();
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i)
      benchmark::DoNotOptimize(session.Script("comment", "{\"uid\":\"" + std::to_string(i) + "\"}"));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SingleComments)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BatchOfComments(benchmark::State& state) {
  nlohmann::json items = nlohmann::json::array();
  for (int64_t i = 0; i < state.range(0); ++i)
    items.push_back({{"eventType", "com.zelvo.event.comment"}, {"data", {{"uid", std::to_string(i)}}}});
  const std::string request = nlohmann::json{{"data", items}}.dump();
  host::HostSession& session = bench::StartedSession();
  for (auto _ : state) benchmark::DoNotOptimize(session.Script("batchCall", request));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BatchOfComments)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
