// alignObjects and distributeObjects over documents of 1,000 and 10,000 tagged rectangles, side
// by side with a bare pass that measures every rectangle once and moves it once through the
// transform suite: the requests should cost a small multiple of that pass and grow linearly.
// The tag search that finds the rectangles runs alone too, as the part of each request that is
// not geometry.
#include <benchmark/benchmark.h>

#include <string>

#include "art/ArtBounds.h"
#include "art/ArtTransforms.h"
#include "model/Tree.h"
#include "session_documents.h"
#include "tags/TagSearch.h"

namespace {

// A document of `count` rectangles of a few sizes, spread over a large artboard, each tagged
// "tile".
nlohmann::json Tiles(int count) {
  nlohmann::json art = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const double x = (i * 37) % 5000;
    const double y = (i * 53) % 5000;
    const double size = 10 + (i % 7) * 3;
    art.push_back({{"type", "path"}, {"rect", {x, y + size, x + size, y}}, {"tags", {"tile"}}});
  }
  return bench::LayerDocument("Tiles", std::move(art), 6000);
}

// One host with both documents open, their tags applied by the started plug-in.
host::HostSession& SessionOn(int count) {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    return bench::OpenSessionDocuments({1000, 10000}, Tiles);
  });
  documents.On(count);
  return documents.session;
}

void BM_BareMeasureAndMove(benchmark::State& state) {
  SessionOn(int(state.range(0)));
  ArtObject& root = host::App().documents.Current()->Root();
  ArtList tiles;
  for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root))
    if (art->firstChild == nullptr && !art->IsLayerGroup()) tiles.push_back(host::HandleOf<AIArtOpaque>(art));
  // Every tile really moves (a move by nothing may cost the host nothing): right, then back.
  double step = 1;
  for (auto _ : state) {
    host::App().documents.BeginRequest();
    for (AIArtHandle tile : tiles) {
      benchmark::DoNotOptimize(ReadArtBounds(tile, false));
      MoveWithSubTree(tile, step, 0);
    }
    host::App().documents.EndRequest();
    step = -step;
  }
  state.SetComplexityN(state.range(0));
}

void BM_TagSearchAlone(benchmark::State& state) {
  SessionOn(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SearchTaggedArt("tile"));
  state.SetComplexityN(state.range(0));
}

void RunRequest(benchmark::State& state, const char* name, const nlohmann::json& request) {
  host::HostSession& session = SessionOn(int(state.range(0)));
  const std::string text = request.dump();
  for (auto _ : state) benchmark::DoNotOptimize(session.Script(name, text));
  state.SetComplexityN(state.range(0));
}

void BM_AlignLeftToArtboard(benchmark::State& state) {
  RunRequest(state, "alignObjects", {{"tagSearch", "tile"}, {"anchorPoint", "LEFT"}, {"artboardNumber", 1}});
}

void BM_DistributeSpacingH(benchmark::State& state) {
  RunRequest(state, "distributeObjects", {{"tagSearch", "tile"}, {"distributeSpacing", "h"}});
}

BENCHMARK(BM_BareMeasureAndMove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagSearchAlone)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignLeftToArtboard)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistributeSpacingH)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
