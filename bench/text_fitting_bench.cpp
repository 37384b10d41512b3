// Fitting one paragraph of 1,000 words in an area frame (400 x 1,000 pt, the text overset at its
// 12 pt) beside a bare layout pass of the same story, and the text request that fits it beside
// the kernel that does the fitting. Each fit reports its layout passes and its
// scalings (of the text's sizes, or of the frame's height) and how its time compares with that
// many bare passes, on the wall clock and in processor time; every fit starts from the document as opened (undo takes
// the fit back).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <sstream>
#include <string>

#include "AIDocument.h"
#include "AITransformArt.h"
#include "ATEText.h"
#include "Suites.h"
#include "art/TextRanges.h"
#include "base/TolvUtilsPlugin.h"
#include "io/NativeFormat.h"
#include "model/Tree.h"
#include "model/UndoHistory.h"
#include "model/text/Layout.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "text/FrameFitting.h"
#include "text/ParagraphFitting.h"

namespace {

// Seconds on the wall clock and of the processor's time for this process: on a shared machine
// the processor's time is the steadier measure of the work done.
struct Seconds {
  double wall = 0;
  double cpu = 0;
};

Seconds Now() {
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
          double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9};
}

Seconds operator-(const Seconds& a, const Seconds& b) { return {a.wall - b.wall, a.cpu - b.cpu}; }
Seconds& operator+=(Seconds& a, const Seconds& b) { return a = {a.wall + b.wall, a.cpu + b.cpu}; }

std::string ParagraphDocument() {
  const char* words[] = {"layout", "of", "text", "fits", "its", "frame", "when", "sizes", "change", "again"};
  std::ostringstream text;
  for (int i = 0; i < 1000; ++i) text << (i ? " " : "") << words[i % 10];
  return R"({"format": "tolv-document", "version": 1, "layers": [{"art": [{"type": "text", "name": "story", "text": ")" +
         text.str() + R"(", "frame": [0, 1000, 400, 0]}]}]})";
}

AIArtHandle OpenParagraph() {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(ParagraphDocument(), "paragraph.json"));
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
  ArtObject& root = host::App().documents.Current()->Root();
  for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root))
    if (art->kind == host::ArtKind::Text) return host::HandleOf<AIArtOpaque>(art);
  return nullptr;
}

const StoryObject& StoryOf(AIArtHandle frame) { return *host::ObjectOf(frame)->As<host::TextContent>().story; }

// Scalings are counted where they reach the host: each scaling of a range's sizes suspends its
// story's reflow once, each scaling of a frame transforms its path once.
uint64_t scalings = 0;
const ATEStorySuite* hostStory = nullptr;
const AITransformArtSuite* hostTransform = nullptr;

void CountScalings() {
  static ATEStorySuite story;
  static AITransformArtSuite transform;
  hostStory = sATEStory;
  hostTransform = sAITransformArt;
  story = *sATEStory;
  transform = *sAITransformArt;
  story.SuspendReflow = [](ATE::StoryRef ref) {
    ++scalings;
    return hostStory->SuspendReflow(ref);
  };
  transform.TransformArt = [](AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags) {
    ++scalings;
    return hostTransform->TransformArt(art, matrix, lineScale, flags);
  };
  sATEStory = &story;
  sAITransformArt = &transform;
}

Seconds SecondsOfBarePass(const StoryObject& story) {
  constexpr int kPasses = 20;
  const Seconds start = Now();
  for (int i = 0; i < kPasses; ++i) {
    host::NoteModelEdit();
    benchmark::DoNotOptimize(host::LayoutOf(story).laidOut);
  }
  const Seconds total = Now() - start;
  return {total.wall / kPasses, total.cpu / kPasses};
}

void BM_BareLayoutPass(benchmark::State& state) {
  const StoryObject& story = StoryOf(OpenParagraph());
  for (auto _ : state) {
    host::NoteModelEdit();
    benchmark::DoNotOptimize(host::LayoutOf(story).laidOut);
  }
  sdk::ReleaseSuites(gImportSuites);
}
BENCHMARK(BM_BareLayoutPass)->Unit(benchmark::kMillisecond);

// Runs `fit` on the paragraph's frame as one request and takes it back by undo, outside the timing.
template <typename Fit>
void MeasureFit(benchmark::State& state, Fit fit) {
  const AIArtHandle frame = OpenParagraph();
  CountScalings();
  const Seconds barePass = SecondsOfBarePass(StoryOf(frame));
  uint64_t passes = 0, scaled = 0;
  Seconds seconds;
  bool fitted = true;
  for (auto _ : state) {
    host::App().documents.BeginRequest();
    const uint64_t passesBefore = host::LayoutPasses(), scalingsBefore = scalings;
    const Seconds start = Now();
    fitted = fit(frame) && fitted;
    seconds += Now() - start;
    passes += host::LayoutPasses() - passesBefore;
    scaled += scalings - scalingsBefore;
    state.PauseTiming();
    host::App().documents.EndRequest();
    sAIDocument->Undo();
    state.ResumeTiming();
  }
  const auto fits = double(state.iterations());
  state.counters["passes"] = double(passes) / fits;
  state.counters["scalings"] = double(scaled) / fits;
  state.counters["vsBarePasses"] = seconds.wall / double(passes) / barePass.wall;
  state.counters["vsBarePassesCpu"] = seconds.cpu / double(passes) / barePass.cpu;
  if (!fitted) state.SkipWithError("the fitting failed");
  sATEStory = hostStory;
  sAITransformArt = hostTransform;
  sdk::ReleaseSuites(gImportSuites);
}

ATE::ITextRange WholeStory(AIArtHandle frame) {
  ATE::ITextRange range;
  int key = 0;
  ArtToTextRange(frame, range, key);
  return range;
}

void BM_FitParagraphWidth(benchmark::State& state) {
  MeasureFit(state, [](AIArtHandle frame) { return FitParagraphWidth(WholeStory(frame), false); });
}
BENCHMARK(BM_FitParagraphWidth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FitParagraphWidthInLines(benchmark::State& state) {
  MeasureFit(state, [](AIArtHandle frame) { return FitParagraphWidth(WholeStory(frame), uint64_t(40), false); });
}
BENCHMARK(BM_FitParagraphWidthInLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FitFrameToText(benchmark::State& state) {
  MeasureFit(state, [](AIArtHandle frame) { return FitFrameToText(frame); });
}
BENCHMARK(BM_FitFrameToText)->Unit(benchmark::kMillisecond)->Iterations(3);

// The text request {"fittingMethod": "fitToFrame"}: the kernel's fit with the request's own
// checks (the frame's auto-size test, the sizes before and after), to set beside
// BM_FitParagraphWidth.
void BM_TextRequestFitToFrame(benchmark::State& state) {
  TolvUtilsPlugin plugin{nullptr};
  MeasureFit(state, [&plugin](AIArtHandle) {
    return !nlohmann::json::parse(plugin.Text(R"({"fittingMethod": "fitToFrame"})").text).contains("error");
  });
}
BENCHMARK(BM_TextRequestFitToFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
