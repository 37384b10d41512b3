// Reading appearances as getGraphicStyle does (a parser per object, the graphic style record
// built and written as JSON) beside the bare parser walk it stands on (the same parsers, every
// paint field and effect fetched, nothing read from them). Objects carry two fills, a stroke, an
// effect before and one after the paint fields; the document has 50 swatches and two swatch
// libraries are open, which the colour records look names up in.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "Suites.h"
#include "base/JsonOut.h"
#include "io/NativeFormat.h"
#include "model/SwatchLibrary.h"
#include "model/Tree.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "styles/GStyle.h"
#include "styles/StyleParserHelpers.h"

namespace {

// Serves both as the length of each swatch list and as the divisor of the red channel, so colour
// numbers 0 to 49 give distinct reds and a paint colour has the same values as the document swatch
// of its number.
constexpr int kSwatches = 50;

// The division is done in double: colour 7 gives 0.14, where integer division would give 0.
// Callers reduce the number modulo kSwatches first, which keeps red between 0 and 0.98.
void WriteRgb(std::ostream& text, int colour) {
  text << R"({"rgb": [)" << colour / double(kSwatches) << ", 0.5, 0.25]}";
}

std::string Swatches(const std::string& prefix, int offset) {
  std::ostringstream text;
  text << R"("swatches": [)";
  for (int s = 0; s < kSwatches; ++s) {
    text << (s ? "," : "") << R"({"name": ")" << prefix << s << R"(", "color": )";
    // The offset rotates the colours under the names and wraps at the end: with offset 3, swatch 0
    // gets red 0.06 and swatch 47 gets red 0. Each list so holds the same 50 colours.
    WriteRgb(text, (s + offset) % kSwatches);
    text << "}";
  }
  text << "]";
  return text.str();
}

std::string AppearanceDocument(int objects) {
  std::ostringstream text;
  text << R"({"format": "tolv-document", "version": 1, "layers": [{"art": [)";
  for (int i = 0; i < objects; ++i) {
    text << (i ? "," : "") << R"({"type": "path", "rect": [0, 1, 1, 0], "appearance": {)"
         << R"("preEffects": [{"name": "Adobe Roughen", "params": {"size": 5.0, "dtal": 10.0, "roundness": 0.0}}],)"
         << R"("paintFields": [{"fill": )";
    WriteRgb(text, i % kSwatches);
    text << R"(}, {"fill": {"gray": 0.25}, "blend": {"values": {"Mode": 1, "Opacity": 0.5, "Knockout": 0}}},)"
         << R"({"stroke": )";
    // Object 45 is filled with colour 45 (red 0.9, swatch S45) and stroked with (45 + 7) % 50 = 2
    // (red 0.04, swatch S2). The gray fill matches no swatch by value, since the lists hold RGB
    // alone.
    WriteRgb(text, (i + 7) % kSwatches);
    text
        << R"(, "width": 2, "dash": [4, 2]}],)"
        << R"("postEffects": [{"name": "Adobe Drop Shadow", "params": {"opac": 0.75, "blur": 5.0, "horz": 7.0, "blnd": 1, "pair": true}}]}})";
  }
  text << "]}], " << Swatches("S", 0) << "}";
  return text.str();
}

std::string LibraryDocument(const std::string& prefix, int offset) {
  return R"({"format": "tolv-document", "version": 1, "layers": [{"art": []}], )" + Swatches(prefix, offset) + "}";
}

// The document's paths, with the plug-in's suites acquired and two libraries open.
std::vector<AIArtHandle> OpenAppearanceDocument(int objects) {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(AppearanceDocument(objects), "appearances.json"));
  // Different offsets give one colour a different name in each list: red 0.06 is S3 in the
  // document, Brand0 in the first library and Extra42 in the second, as 42 + 11 wraps to 3.
  for (const auto& [name, offset] : {std::pair{"Brand", 3}, std::pair{"Extra", 11}}) {
    auto library = std::make_unique<SwatchLibraryObject>();
    library->name = name;
    library->document = host::io::ReadDocument(LibraryDocument(name, offset), std::string(name) + ".json");
    host::App().swatchLibraries.push_back(std::move(library));
  }
  // Set before AcquireSuites, because a plug-in reaches the other suites through the basic one.
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
  std::vector<AIArtHandle> paths;
  ArtObject& root = host::App().documents.Current()->Root();
  for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root))
    if (art->kind == host::ArtKind::Path) paths.push_back(host::HandleOf<AIArtOpaque>(art));
  return paths;
}

// Parses each object's style and hands the parser to `read`.
template <typename Read>
void ForEachParsedStyle(benchmark::State& state, Read read) {
  // Built ahead of the loop, so generating and reading the document is not timed.
  const std::vector<AIArtHandle> paths = OpenAppearanceDocument(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (AIArtHandle art : paths) {
      AIArtStyleHandle style = nullptr;
      // Declared inside the inner loop, so each object pays for its own parser and the guard's
      // destruction. The handle `read` receives must not be kept past the call.
      StyleParserGuard parser;
      bool parseable = false;
      sAIArtStyle->GetArtStyle(art, &style);
      sAIArtStyleParser->NewParser(&parser.Handle());
      sAIArtStyleParser->ParseStyle(parser.Handle(), style);
      sAIArtStyleParser->IsStyleParseable(parser.Handle(), &parseable);
      read(parser.Handle());
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  sdk::ReleaseSuites(gImportSuites);
}

// Takes the suite's count and fetch functions as arguments, so one loop serves the effects before
// and after the paint fields. `total` starts at 0, so a count that writes nothing fetches nothing.
template <typename Count, typename Nth>
int32_t FetchEffects(AIStyleParser parser, Count count, Nth nth) {
  int32_t total = 0;
  count(parser, &total);
  for (int32_t i = 0; i < total; ++i) {
    AIParserLiveEffect effect = nullptr;
    nth(parser, i, &effect);
  }
  return total;
}

void BM_BareParserWalk(benchmark::State& state) {
  ForEachParsedStyle(state, [](AIStyleParser parser) {
    int32_t fields = 0;
    sAIArtStyleParser->CountPaintFields(parser, &fields);
    for (int32_t i = 0; i < fields; ++i) {
      AIParserPaintField field = nullptr;
      sAIArtStyleParser->GetNthPaintField(parser, i, &field);
      int32_t effects = 0;
      sAIArtStyleParser->CountEffectsOfPaintField(field, &effects);
    }
    FetchEffects(parser, sAIArtStyleParser->CountPreEffects, sAIArtStyleParser->GetNthPreEffect);
    benchmark::DoNotOptimize(
        FetchEffects(parser, sAIArtStyleParser->CountPostEffects, sAIArtStyleParser->GetNthPostEffect));
  });
}
BENCHMARK(BM_BareParserWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Building the record and writing it as text are both timed. The GStyle is a temporary that ends
// before the guard releases its hold on the parser.
void BM_GraphicStyleRecord(benchmark::State& state) {
  ForEachParsedStyle(state, [](AIStyleParser parser) { benchmark::DoNotOptimize(WriteText(GStyle(parser))); });
}
BENCHMARK(BM_GraphicStyleRecord)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
