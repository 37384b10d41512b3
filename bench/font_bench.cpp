// Applying a font family alone to a story whose characters alternate two faces, which goes
// character by character so that each keeps its own style, beside the bare pass it stands on:
// each character's local features read through a one-character range. The family alternates
// between two families from one iteration to the next, so that every pass changes every character.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "AITextFrame.h"
#include "Suites.h"
#include "io/NativeFormat.h"
#include "model/Tree.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "styles/TextFeatures.h"

namespace {

constexpr int kCharacters = 10000;

std::string AlternatingStoryDocument(int characters) {
  std::ostringstream text;
  text
      << R"({"format": "tolv-document", "version": 1, "layers": [{"art": [{"type": "text", "frame": [0, 0, 400, 400], )"
      << R"("text": ")" << std::string(size_t(characters), 'a') << R"(", "characters": [)";
  for (int i = 0; i < characters; ++i)
    text << (i ? "," : "") << R"({"length": 1, "font": ")" << (i % 2 ? "LiberationSerif-Bold" : "LiberationSerif")
         << R"("})";
  text << "]}]}]}";
  return text.str();
}

// Runs the benchmark on the story of the document's text frame, with the plug-in's suites
// acquired; the story is let go before they are released.
template <typename Run>
void OnStory(benchmark::State& state, Run run) {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(AlternatingStoryDocument(kCharacters), "story.json"));
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
  ArtObject& root = host::App().documents.Current()->Root();
  for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root)) {
    ATE::TextFrameRef frame = nullptr;
    if (art->kind == host::ArtKind::Text &&
        sAITextFrame->GetTextEngineFrame(host::HandleOf<AIArtOpaque>(art), &frame) == kNoErr) {
      run(ATE::ITextFrame(frame).GetStory());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
  sdk::ReleaseSuites(gImportSuites);
}

void BM_ReadLocalFeaturesByCharacter(benchmark::State& state) {
  OnStory(state, [&](const ATE::IStory& story) {
    for (auto _ : state) {
      for (int32_t position = 0; position < kCharacters; ++position) {
        TextFeatures features;
        features.ReadCharFeatures(story.GetTextRange(position, position + 1).GetUniqueLocalCharFeatures());
        benchmark::DoNotOptimize(features.fontStyle);
      }
    }
  });
}
BENCHMARK(BM_ReadLocalFeaturesByCharacter)->Unit(benchmark::kMillisecond);

void BM_ApplyFontFamilyByCharacter(benchmark::State& state) {
  const TextFeatures families[] = {TextFeatures(nlohmann::json{{"fontFamily", "Liberation Sans"}}),
                                   TextFeatures(nlohmann::json{{"fontFamily", "Liberation Serif"}})};
  OnStory(state, [&](const ATE::IStory& story) {
    int pass = 0;
    for (auto _ : state) {
      ATE::ITextRange whole = story.GetTextRange();
      host::App().documents.BeginRequest();
      benchmark::DoNotOptimize(families[pass++ % 2].SetTextFeatures(whole));
      host::App().documents.EndRequest();
    }
  });
}
BENCHMARK(BM_ApplyFontFamilyByCharacter)->Unit(benchmark::kMillisecond);

}  // namespace
