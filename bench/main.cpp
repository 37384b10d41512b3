// The benchmarks' entry. Each benchmark runs untimed for a moment before it is measured, so that
// set-up it pays once (fonts, first page faults) stays out of its figure; a warm-up flag on the
// command line replaces this one. And glibc's thresholds for large blocks are set where its own
// adjustment ends: until a large block is freed it hands them out by mmap, each page-faulted
// afresh, so whichever benchmark a run starts with would pay for what the ones after it don't.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace {

constexpr int kMmapThreshold = 32 << 20;  // glibc's largest dynamic mmap threshold on 64 bits
constexpr int kTrimThreshold = 2 * kMmapThreshold;

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  std::string warmUp = "--benchmark_min_warmup_time=0.05";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, warmUp.data());
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
