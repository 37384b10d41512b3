// Tag searches as getByTags runs them, over generated documents of 1,000 to 1,000,000 objects with
// three tags each: first the evaluation alone on an index built without the host, then the whole
// search through the host stand-in, indexing included, for art handles (as selectByTags) and for
// UUID texts (as getByTags), beside its two references: the bare enumeration of the document, and
// the floor, the enumeration with every object's tag entries read through the tag suite.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AIArt.h"
#include "AILayer.h"
#include "Suites.h"
#include "art/ArtEnumeration.h"
#include "art/TagEntries.h"
#include "art/UnicodeText.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "tags/TagSearch.h"
#include "tags/TagSearchEvaluation.h"

namespace {

const char* const kSearches[] = {"a", "a&b|c", "frame>logo", ":nthChild(g, 2n+1)", "!x"};
const char* const kVocabulary[] = {"a", "b", "c", "d", "e", "frame", "logo", "g", "x", "y"};
constexpr int kLayers = 10;
constexpr int kFanOut = 8;
constexpr int kMaxDepth = 4;

// Builds a document shape in pre-order: layers, each holding runs of objects of which about one
// in four below the depth limit is a group of up to eight. `Sink` makes the objects.
template <typename Sink>
class TreeGenerator {
 public:
  TreeGenerator(Sink& sink, int objects) : sink_(sink), objects_(objects) {}

  void Run() {
    for (int layer = 0; layer < kLayers; ++layer) {
      auto layerGroup = sink_.Layer();
      int budget = objects_ / kLayers + (layer < objects_ % kLayers ? 1 : 0);
      while (budget > 0) Fill(layerGroup, 0, budget);
    }
  }

 private:
  template <typename Handle>
  void Fill(Handle parent, int depth, int& budget) {
    for (int child = 0; child < kFanOut && budget > 0; ++child) {
      --budget;
      const bool group = depth < kMaxDepth && random_() % 4 == 0;
      auto made = sink_.Add(parent, group, Tags());
      if (group) Fill(made, depth + 1, budget);
    }
  }

  std::vector<std::string> Tags() {
    std::vector<std::string> tags;
    while (tags.size() < 3) {
      const std::string tag = kVocabulary[random_() % std::size(kVocabulary)];
      if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
    }
    return tags;
  }

  Sink& sink_;
  int objects_;
  std::minstd_rand random_{20240611};
};

// The index filled directly, with made-up keys and handles.
struct SyntheticSink {
  ArtIndexBuilder builder;
  ArtKey nextKey = 1;

  NodeId Layer() { return builder.AddObject(nullptr, nextKey++, true, true); }
  NodeId Add(NodeId parent, bool group, const std::vector<std::string>& tags) {
    const NodeId node = builder.AddObject(nullptr, nextKey++, group, false);
    builder.AppendChild(parent, node);
    builder.List(node);
    for (const std::string& tag : tags) builder.AddTag(node, ToUtf32(tag));
    return node;
  }
};

struct SyntheticDocument {
  ArtIndex artIndex;
  TagIndex tagIndex;
};

const SyntheticDocument& Synthetic(int objects) {
  static std::map<int, std::unique_ptr<SyntheticDocument>> documents;
  auto& document = documents[objects];
  if (!document) {
    SyntheticSink sink;
    TreeGenerator(sink, objects).Run();
    document = std::make_unique<SyntheticDocument>();
    sink.builder.Build(document->artIndex, document->tagIndex);
  }
  return *document;
}

void BM_TagSearchEvaluation(benchmark::State& state) {
  const SyntheticDocument& document = Synthetic(int(state.range(0)));
  const std::string search = kSearches[state.range(1)];
  size_t found = 0;
  for (auto _ : state) {
    const std::optional<Tokens> tokens = ReadTagSearch(search);
    found = EvaluateTagSearch(*tokens, document.artIndex, document.tagIndex).size();
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(search + " (" + std::to_string(found) + " found)");
}

// Art made through the suites in the stand-in's current document.
struct HostSink {
  bool firstLayer = true;

  AIArtHandle Layer() {
    AILayerHandle layer = nullptr;
    sAILayer->GetFirstLayer(&layer);
    if (!firstLayer) sAILayer->InsertLayer(layer, kPlaceBelowAll, &layer);
    firstLayer = false;
    AIArtHandle group = nullptr;
    sAIArt->GetFirstArtOfLayer(layer, &group);
    return group;
  }
  AIArtHandle Add(AIArtHandle parent, bool group, const std::vector<std::string>& tags) {
    AIArtHandle art = nullptr;
    sAIArt->NewArt(group ? kGroupArt : kPathArt, kPlaceInsideOnBottom, parent, &art);
    WriteTags(art, TagSet(tags.begin(), tags.end()));
    return art;
  }
};

// The documents made so far in the host, by size; each made when first asked for.
DocumentObject& HostDocument(int objects) {
  auto& documents = bench::HostTenant([] {
    sSPBasic = &host::BasicSuite();
    sdk::AcquireSuites(gImportSuites);
    return std::make_unique<std::map<int, DocumentObject*>>();
  });
  DocumentObject*& document = documents[objects];
  if (document == nullptr) {
    document = &host::App().documents.New(host::ColorModel::RGB, 1000, 1000);
    HostSink sink;
    TreeGenerator(sink, objects).Run();
  }
  host::App().documents.MakeCurrent(*document);
  return *document;
}

void BM_TagSearchThroughHost(benchmark::State& state) {
  HostDocument(int(state.range(0)));
  const std::string search = kSearches[state.range(1)];
  size_t found = 0;
  for (auto _ : state) {
    found = SearchTaggedArt(search).size();
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(search + " (" + std::to_string(found) + " found)");
}

// What getByTags answers: the UUID texts of the art found.
void BM_GetByTagsThroughHost(benchmark::State& state) {
  HostDocument(int(state.range(0)));
  std::vector<std::string> uuids;
  for (auto _ : state) {
    SearchTaggedUUIDs("a", uuids);
    benchmark::DoNotOptimize(uuids.data());
  }
  state.SetLabel("a (" + std::to_string(uuids.size()) + " found)");
}

void BM_TagSearchEnumeration(benchmark::State& state) {
  HostDocument(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(EnumerateArt().size());
}

void BM_TagSearchFloor(benchmark::State& state) {
  HostDocument(int(state.range(0)));
  for (auto _ : state) {
    size_t tags = 0;
    for (const EnumeratedArt& found : EnumerateArt())
      tags += ReadOwnTagValues(found.art).value_or(std::vector<std::string>{}).size();
    benchmark::DoNotOptimize(tags);
  }
}

const std::vector<int64_t> kSizes = {1000, 10000, 100000};
const std::vector<int64_t> kSearchIndices = {0, 1, 2, 3, 4};

}  // namespace

BENCHMARK(BM_TagSearchEvaluation)->ArgsProduct({kSizes, kSearchIndices})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TagSearchThroughHost)->ArgsProduct({kSizes, kSearchIndices})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetByTagsThroughHost)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagSearchEnumeration)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagSearchFloor)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);
// A million objects: the one search beside its two references.
BENCHMARK(BM_TagSearchThroughHost)->Args({1000000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetByTagsThroughHost)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagSearchEnumeration)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagSearchFloor)->Arg(1000000)->Unit(benchmark::kMillisecond);
