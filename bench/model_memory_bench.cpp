// What a document costs in memory per tagged rectangle (a path with three tags, as tagging leaves
// it): the bytes the model keeps once the document is open, and the peak resident size of a fresh
// tolv-host that opens the document and answers one trivial request, beside one that opens an
// empty document. Both are reported as counters; the times are only those of the measuring.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "io/NativeFormat.h"
#include "model/NodeStore.h"
#include "runtime/Application.h"
#include "shared_host.h"
#include "temporary_path.h"

namespace {

constexpr int kLayers = 10;

// `count` rectangles over ten layers, each with its own UUID (a saved document's are all kept)
// and three tags.
std::string TaggedRectangles(int count) {
  nlohmann::json layers = nlohmann::json::array();
  for (int layer = 0; layer < kLayers; ++layer) {
    nlohmann::json art = nlohmann::json::array();
    for (int index = layer; index < count; index += kLayers) {
      char uuid[40];
      std::snprintf(uuid, sizeof uuid, "7a9e0c51-%04x-4000-8000-%012x", count % 0xFFFF, index);
      nlohmann::json tags = nlohmann::json::array();
      for (const char* tag : {"a", "frame", "logo"}) tags.push_back({std::string("_t_tag_") + tag, "string", tag});
      art.push_back({{"type", "path"},
                     {"uuid", uuid},
                     {"fill", {{"rgb", {1, 0, 0}}}},
                     {"rect", {index % 100 * 10, index / 100, index % 100 * 10 + 5, index / 100 - 1}},
                     {"hostTags", std::move(tags)}});
    }
    layers.push_back({{"name", "Layer " + std::to_string(layer)}, {"art", std::move(art)}});
  }
  return nlohmann::json{{"format", "tolv-document"}, {"version", 1}, {"layers", std::move(layers)}}.dump();
}

std::string WrittenDocument(int count) {
  const std::filesystem::path path = bench::TemporaryPath("rectangles-" + std::to_string(count) + ".json");
  std::ofstream(path) << TaggedRectangles(count);
  return path.string();
}

size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd + host::node_space::BytesInUse();
}

// The peak resident size in bytes of tolv-host opening the file and answering "comment"; 0 when it
// fails. GNU time measures it: a child spawned from this large process would report the
// benchmark's own peak, which the kernel carries across the child's start.
double PeakResidentBytes(const std::string& file) {
  const std::filesystem::path report = bench::TemporaryPath("peak-rss");
  std::vector<std::string> arguments = {
      "/usr/bin/time", "-f", "%M", "-o", report.string(), TOLV_HOST_PATH, "--open", file, "call", "comment", "{}"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  double kilobytes = 0;
  std::ifstream(report) >> kilobytes;
  std::filesystem::remove(report);
  return kilobytes * 1024;
}

void BM_BytesPerTaggedRectangle(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::string file = WrittenDocument(count);
  const std::string empty = WrittenDocument(0);
  double kept = 0;
  double peak = 0;
  for (auto _ : state) {
    bench::FreshHost();
    const size_t before = HeapInUse();
    host::OpenDocument(file);
    kept = double(HeapInUse() - before);
    bench::FreshHost();
    peak = PeakResidentBytes(file) - PeakResidentBytes(empty);
  }
  state.counters["model_bytes_per_object"] = kept / count;
  state.counters["peak_rss_bytes_per_object"] = peak / count;
  std::filesystem::remove(file);
  std::filesystem::remove(empty);
}

}  // namespace

BENCHMARK(BM_BytesPerTaggedRectangle)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
