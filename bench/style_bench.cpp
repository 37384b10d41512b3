// Art styles through the style parser: for every object of a document whose objects share ten
// appearances, parse its style, insert a fill, build the new style and set it on the object, at
// 10,000 and 100,000 objects (the time should grow linearly; the document then holds twenty
// styles, the ten it had and the ten new ones). Beside it the bare parser walk over 10,000
// objects, parsing each style and reading every paint field: the reference for the style
// requests' own benchmarks.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIMatchingArt.h"
#include "AIMdMemory.h"
#include "Suites.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"

namespace {

constexpr int kLooks = 10;

// Object i paints look i % 10: a fill of its own grey, a dashed stroke and a second fill.
std::string StyledDocument(int objects) {
  std::ostringstream text;
  text << R"({"format": "tolv-document", "version": 1, "layers": [{"art": [)";
  for (int i = 0; i < objects; ++i) {
    text << (i ? "," : "") << R"({"type": "path", "rect": [0, 1, 1, 0], "appearance": {"paintFields": [)"
         << R"({"fill": {"gray": )" << (i % kLooks) / 10.0
         << R"(}}, {"stroke": {"gray": 0}, "width": 2, "dash": [3, 1]},)"
         << R"({"fill": {"rgb": [1, 0, 0]}, "blend": {"values": {"Mode": 1, "Opacity": 0.5, "Knockout": 0}}}]}})";
  }
  text << "]}]}";
  return text.str();
}

void OpenStyled(int objects) {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(StyledDocument(objects), "bench.json"));
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
}

std::vector<AIArtHandle> Paths() {
  AIMatchingArtSpec spec{kPathArt, 0, 0};
  AIArtHandle* found = nullptr;
  int32_t count = 0;
  sAIMatchingArt->GetMatchingArt(&spec, 1, &found, &count);
  std::vector<AIArtHandle> paths(found, found + count);
  sAIMdMemory->DisposeBlock(found);
  return paths;
}

// Parse, insert a fill at the end, build the style, set it.
void InsertFill(AIArtHandle art, AIStyleParser parser) {
  AIArtStyleHandle style = nullptr;
  sAIArtStyle->GetArtStyle(art, &style);
  sAIArtStyleParser->ParseStyle(parser, style);
  AIFillStyle fill;
  fill.color.kind = kGrayColorKind;
  fill.color.values[0] = 0.75;
  AIParserPaintField field = nullptr;
  sAIArtStyleParser->NewPaintFieldFill(&fill, nullptr, &field);
  sAIArtStyleParser->InsertNthPaintField(parser, -1, field);
  AIArtStyleHandle made = nullptr;
  sAIArtStyleParser->CreateNewStyle(parser, &made);
  sAIArtStyle->SetArtStyle(art, made);
}

void BM_InsertFillAndSetStyle(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  size_t styles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenStyled(objects);
    const std::vector<AIArtHandle> paths = Paths();
    AIStyleParser parser = nullptr;
    sAIArtStyleParser->NewParser(&parser);
    state.ResumeTiming();
    for (AIArtHandle art : paths) InsertFill(art, parser);
    state.PauseTiming();
    sAIArtStyleParser->DisposeParser(parser);
    styles = host::App().documents.Current()->sharedStyles.size();
    sdk::ReleaseSuites(gImportSuites);
    state.ResumeTiming();
  }
  state.counters["styles"] = static_cast<double>(styles);
  state.counters["perObject_us"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertFillAndSetStyle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BareParserWalk(benchmark::State& state) {
  OpenStyled(10000);
  const std::vector<AIArtHandle> paths = Paths();
  AIStyleParser parser = nullptr;
  sAIArtStyleParser->NewParser(&parser);
  for (auto _ : state) {
    for (AIArtHandle art : paths) {
      AIArtStyleHandle style = nullptr;
      sAIArtStyle->GetArtStyle(art, &style);
      sAIArtStyleParser->ParseStyle(parser, style);
      int32_t count = 0;
      sAIArtStyleParser->CountPaintFields(parser, &count);
      for (int32_t n = 0; n < count; ++n) {
        AIParserPaintField field = nullptr;
        sAIArtStyleParser->GetNthPaintField(parser, n, &field);
        bool fill = false;
        sAIArtStyleParser->IsFill(field, &fill);
        AIFillStyle fillStyle;
        AIStrokeStyle strokeStyle;
        benchmark::DoNotOptimize(fill ? sAIArtStyleParser->GetFill(field, &fillStyle, nullptr)
                                      : sAIArtStyleParser->GetStroke(field, &strokeStyle, nullptr));
      }
    }
  }
  sAIArtStyleParser->DisposeParser(parser);
  sdk::ReleaseSuites(gImportSuites);
}
BENCHMARK(BM_BareParserWalk)->Unit(benchmark::kMillisecond);

}  // namespace
