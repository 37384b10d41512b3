// editGraphicStyle over documents of 10,000 and 100,000 tagged paths (a fill and a stroke each),
// side by side with bare host loops doing the same work through the style parser: adding one fill
// with one effect to every path (parse, insert, build, set), and replacing one fill colour (parse,
// read and compare the fill, write it, build, set). Every change is undone between runs, outside
// the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIDictionary.h"
#include "AIDocument.h"
#include "AILiveEffect.h"
#include "art/ArtTrees.h"
#include "model/Tree.h"
#include "session_documents.h"
#include "styles/StyleParserHelpers.h"
#include "undone_change.h"

namespace {

// The fill of the even-numbered paths. The replacing benchmarks search for it, as the values 1, 0
// in the bare loop and as the channels 255, 0, 0 in the request.
constexpr double kRed[] = {1, 0, 0};

nlohmann::json Paths(int count) {
  nlohmann::json art = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    // Both steps share no factor with 5000, so positions repeat only after 5,000 paths: path 100
    // lies at x 3700, y 300, and path 5100 lies on top of it in the same colour. The largest right
    // or top edge is 5009, inside the artboard of 6000.
    const double x = (i * 37) % 5000;
    const double y = (i * 53) % 5000;
    art.push_back({{"type", "path"},
                   {"rect", {x, y + 10, x + 10, y}},
                   {"tags", {"path"}},
                   {"fill", {{"rgb", i % 2 == 0 ? nlohmann::json(kRed) : nlohmann::json({0, 0.5, 1})}}},
                   {"stroke", {{"gray", 0}}}});
  }
  return bench::LayerDocument("Paths", std::move(art), 6000);
}

// All four benchmarks come through this one lambda, so they share one tenancy: both documents are
// opened on the first call and again only after another benchmark has started the host afresh.
// Opening them also acquires the suites that the bare loops call directly.
host::HostSession& SessionOn(int count) {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    return bench::OpenSessionDocuments({10000, 100000}, Paths);
  });
  documents.On(count);
  return documents.session;
}

// Gathered before the timing starts, so the bare loops don't pay for finding the paths, while a
// request carries its tag search inside its measured time.
ArtList PathsOfCurrentDocument() {
  ArtList paths;
  ArtObject& root = host::App().documents.Current()->Root();
  for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root))
    if (art->kind == host::ArtKind::Path) paths.push_back(host::HandleOf<AIArtOpaque>(art));
  return paths;
}

// Runs `change` as one request, undone after each run.
template <typename Change>
void TimeUndone(benchmark::State& state, Change change) {
  bench::TimeUndoneChange(state, change);
  // The rate counts every path of the document, also in the replacing benchmarks, where only every
  // second path has the searched fill.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same for a request sent on the script road, which makes its own undo step.
void TimeRequest(benchmark::State& state, const nlohmann::json& request) {
  host::HostSession& session = SessionOn(int(state.range(0)));
  const std::string text = request.dump();
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Script("editGraphicStyle", text));
    state.PauseTiming();
    // Each run must meet the document as opened: otherwise added fills would pile up from run to
    // run, and a second replacement would find no red fill left.
    sAIDocument->Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Finds the effect by its name among the registered ones; null when none of them has it.
AILiveEffectHandle DropShadow() {
  int32_t count = 0;
  sAILiveEffect->CountLiveEffects(&count);
  for (int32_t i = 0; i < count; ++i) {
    AILiveEffectHandle effect = nullptr;
    ai::UnicodeString name;
    if (sAILiveEffect->GetNthLiveEffect(i, &effect) == kNoErr &&
        sAILiveEffect->GetLiveEffectName(effect, &name) == kNoErr && name.as_UTF8() == "Adobe Drop Shadow")
      return effect;
  }
  return nullptr;
}

// The parser of the art's style, changed by `edit`, built and set back.
template <typename Edit>
void EditEachStyle(const ArtList& paths, Edit edit) {
  // The edit touches only the parser's copy of the style; the path changes when the built style is
  // set. Building and setting happen for every path, even where the edit changed nothing.
  for (AIArtHandle art : paths) {
    AIArtStyleHandle style = nullptr;
    StyleParserGuard parser;
    sAIArtStyle->GetArtStyle(art, &style);
    sAIArtStyleParser->NewParser(&parser.Handle());
    sAIArtStyleParser->ParseStyle(parser.Handle(), style);
    edit(parser.Handle());
    AIArtStyleHandle built = nullptr;
    sAIArtStyleParser->CreateNewStyle(parser.Handle(), &built);
    sAIArtStyle->SetArtStyle(art, built);
  }
}

void BM_BareAddFillWithEffect(benchmark::State& state) {
  SessionOn(int(state.range(0)));
  const ArtList paths = PathsOfCurrentDocument();
  AILiveEffectHandle shadow = DropShadow();
  AIFillStyle fill;
  fill.color.kind = kRGBColorKind;
  // Full green on a scale of 0 to 1, matching channel_2 at 255 in the request.
  fill.color.values = {0, 1, 0, 0};
  const AIArtStylePaintData data{};
  TimeUndone(state, [&] {
    EditEachStyle(paths, [&](AIStyleParser parser) {
      AIParserPaintField field = nullptr;
      AIParserLiveEffect effect = nullptr;
      AIDictionaryRef params = nullptr;
      sAIDictionary->CreateDictionary(&params);
      sAIArtStyleParser->NewPaintFieldFill(&fill, &data, &field);
      // Position 0 puts the new fill before the fill and stroke the path already has.
      sAIArtStyleParser->InsertNthPaintField(parser, 0, field);
      sAIArtStyleParser->NewParserLiveEffect(shadow, params, &effect);
      sAIArtStyleParser->InsertNthEffectOfPaintField(field, 0, effect);
      // Balances CreateDictionary above, which runs once per path: without it a run over the large
      // document would leave 100,000 dictionaries behind.
      sAIDictionary->Release(params);
    });
  });
}

void BM_EditGraphicStyleAddFillWithEffect(benchmark::State& state) {
  TimeRequest(state, {{"tagSearch", "path"},
                      {"uiMethod", false},
                      {"newStyle",
                       {{"paintFields",
                         {{{"mode", "add"},
                           {"color", {{"colorSpace", "RGB"}, {"channel_2", 255}}},
                           {"pfEffects", {{{"name", "Adobe Drop Shadow"}}}}}}}}}});
}

void BM_BareReplaceFillColour(benchmark::State& state) {
  SessionOn(int(state.range(0)));
  const ArtList paths = PathsOfCurrentDocument();
  TimeUndone(state, [&] {
    EditEachStyle(paths, [](AIStyleParser parser) {
      int32_t count = 0;
      sAIArtStyleParser->CountPaintFields(parser, &count);
      for (int32_t i = 0; i < count; ++i) {
        AIParserPaintField field = nullptr;
        bool isFill = false;
        AIFillStyle fill;
        sAIArtStyleParser->GetNthPaintField(parser, i, &field);
        sAIArtStyleParser->IsFill(field, &isFill);
        if (!isFill || sAIArtStyleParser->GetFill(field, &fill, nullptr) != kNoErr) continue;
        // Comparing exactly is sound because 1 and 0 have exact floating-point forms. The first
        // value already tells the two fills apart: 1 for red, 0 for the other.
        if (fill.color.kind != kRGBColorKind || fill.color.values[0] != 1 || fill.color.values[1] != 0) continue;
        // Only the second value is written, so red 1, 0, 0 becomes 1, 1, 0 and the rest of the
        // fill goes back as it was read.
        fill.color.values[1] = 1;
        sAIArtStyleParser->SetFill(field, &fill, nullptr);
      }
    });
  });
}

void BM_EditGraphicStyleReplaceFillColour(benchmark::State& state) {
  // The replacement names channel_2 alone, as the bare loop writes only that value.
  TimeRequest(state, {{"tagSearch", "path"},
                      {"uiMethod", false},
                      {"searchFill", true},
                      {"searchColor", {{"colorSpace", "RGB"}, {"channel_1", 255}, {"channel_2", 0}, {"channel_3", 0}}},
                      {"replaceColor", {{"channel_2", 255}}}});
}

// The arguments must be sizes that SessionOn opens, since the documents are looked up with at(),
// which throws for any other size.
BENCHMARK(BM_BareAddFillWithEffect)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditGraphicStyleAddFillWithEffect)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReplaceFillColour)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditGraphicStyleReplaceFillColour)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
