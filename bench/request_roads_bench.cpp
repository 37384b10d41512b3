// The cost of the request roads themselves: a script message round trip through the loaded
// plug-in, and a batch of many items.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HostSession.h"

namespace {

// One host with the built plug-in started, shared by the benchmarks of this file.
host::HostSession& Session() {
  static host::HostSession* session = [] {
    host::ResetApp();
    auto* started = new host::HostSession();
    started->Load(host::DefaultPluginPath());
    started->Start();
    return started;
  }();
  return *session;
}

void BM_ScriptRoundTrip(benchmark::State& state) {
  host::HostSession& session = Session();
  for (auto _ : state) benchmark::DoNotOptimize(session.Script("comment", "{\"uid\":\"1\"}"));
}
BENCHMARK(BM_ScriptRoundTrip);

void BM_BatchOfComments(benchmark::State& state) {
  nlohmann::json items = nlohmann::json::array();
  for (int64_t i = 0; i < state.range(0); ++i)
    items.push_back({{"eventType", "com.zelvo.event.comment"}, {"data", {{"uid", std::to_string(i)}}}});
  const std::string request = nlohmann::json{{"data", items}}.dump();
  host::HostSession& session = Session();
  for (auto _ : state) benchmark::DoNotOptimize(session.Script("batchCall", request));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BatchOfComments)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
