// The text request replacing one word in each of many one-line area-text frames (no tag search,
// mode 0, plain text), beside a bare pass that does the same work through the text suites alone:
// enumerate the frames, read each story, write its new text and lay each story out once. Both
// run on 1,000 and 10,000 frames, so that their growth shows beside their ratio. Every run
// starts from the document as opened (undo takes the change back outside the timing).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "AIDocument.h"
#include "Suites.h"
#include "art/ArtEnumeration.h"
#include "art/TextRanges.h"
#include "base/TolvUtilsPlugin.h"
#include "io/NativeFormat.h"
#include "model/Tree.h"
#include "model/text/Layout.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "undone_change.h"

namespace {

const std::u32string kWord = U"word";
const char* kRequest = R"({"searchText": "word", "replaceText": "term", "mode": 0})";

std::string FramesDocument(int64_t count) {
  std::ostringstream art;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t top = 100000 - i * 20;
    art << (i ? "," : "") << R"({"type": "text", "text": "frame )" << i << R"( holds a word", "frame": [0, )" << top
        << ", 300, " << top - 20 << "]}";
  }
  return R"({"format": "tolv-document", "version": 1, "layers": [{"art": [)" + art.str() + "]}]}";
}

void OpenFrames(int64_t count) {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(FramesDocument(count), "frames.json"));
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
}

// Replaces the first occurrence of the word in the story through the text suites.
void ReplaceWord(const ATE::ITextRange& story) {
  std::u32string text;
  if (!TextRangeToUnicode(story, text)) return;
  const size_t found = text.find(kWord);
  if (found == std::u32string::npos) return;
  ATE::ITextRange word = story.Clone();
  word.SetRange(story.GetStart() + int32_t(found), story.GetStart() + int32_t(found + kWord.size()));
  word.Remove();
  word.InsertAfter(ai::UnicodeString("term"));
}

void BM_BareReplacePass(benchmark::State& state) {
  OpenFrames(state.range(0));
  bench::TimeUndoneChange(state, [] {
    for (AIArtHandle art : GetAllObjects(false)) {
      ATE::ITextRange story;
      int key = 0;
      if (!ArtToTextRange(art, story, key)) continue;
      ReplaceWord(story);
      benchmark::DoNotOptimize(host::LayoutOf(*host::ObjectOf(art)->As<host::TextContent>().story).laidOut);
    }
  });
  sdk::ReleaseSuites(gImportSuites);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BareReplacePass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TextRequestReplace(benchmark::State& state) {
  OpenFrames(state.range(0));
  TolvUtilsPlugin plugin{nullptr};
  bench::TimeUndoneChange(state, [&plugin] { benchmark::DoNotOptimize(plugin.Text(kRequest)); });
  sdk::ReleaseSuites(gImportSuites);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextRequestReplace)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
