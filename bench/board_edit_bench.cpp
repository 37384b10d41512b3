// editArtboards resizing the poster's board, on the poster and on the poster without its text:
// about the board's centre, which leaves the art where it lies, and from its top-left corner, which
// moves the art with the centre. Art a request leaves where it lies is not held to the geometry
// limit, so the resize about the centre should cost the same with text as without; text that moves
// is measured by the glyphs it draws, which lays it out. Each runs through a loaded plug-in module:
// the one built here (".../built") and, when the environment variable TOLV_BENCH_BASE_PLUGIN names
// the module of another build (an earlier commit's, say), that one in the same run (".../base").
// Every run is undone outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "AIDocument.h"
#include "session_documents.h"

namespace {

constexpr int kWithoutText = 0;
constexpr int kWithText = 1;

constexpr const char* kAboutCentre = R"({"mode":"edit","artboardNumber":1,"width":600,"height":400})";
constexpr const char* kFromCorner = R"({"mode":"edit","artboardNumber":1,"width":600,"height":400,"anchorPoint":"TL"})";

// Removes the text objects of the art list, at any depth.
void RemoveText(nlohmann::json& art) {
  const auto text =
      std::remove_if(art.begin(), art.end(), [](const nlohmann::json& o) { return o.value("type", "") == "text"; });
  art.erase(text, art.end());
  for (nlohmann::json& object : art)
    if (object.contains("children")) RemoveText(object["children"]);
}

nlohmann::json Poster(int text) {
  nlohmann::json poster = nlohmann::json::parse(std::ifstream(std::string(TOLV_SOURCE_DIR) + "/examples/poster.json"));
  if (text == kWithoutText)
    for (nlohmann::json& layer : poster["layers"]) RemoveText(layer["art"]);
  return poster;
}

const char* BaseModule() { return std::getenv("TOLV_BENCH_BASE_PLUGIN"); }

// A session of the built module, or of the base one, with both posters open; the one asked for
// current.
template <bool kBase>
host::HostSession& PosterSession(int text) {
  bench::SessionDocuments& documents = bench::HostTenant([] {
    return bench::OpenSessionDocuments({kWithoutText, kWithText}, Poster,
                                       kBase ? std::string(BaseModule()) : host::DefaultPluginPath());
  });
  documents.On(text);
  return documents.session;
}

using PosterSessionOf = host::HostSession& (*)(int text);

void EditBoard(benchmark::State& state, PosterSessionOf sessionOf, const char* request) {
  host::HostSession& session = sessionOf(int(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Script("editArtboards", request));
    state.PauseTiming();
    sAIDocument->Undo();
    state.ResumeTiming();
  }
}

void Register(const std::string& module, PosterSessionOf sessionOf) {
  for (const auto& [name, request] : {std::pair{"AboutCentre", kAboutCentre}, std::pair{"FromCorner", kFromCorner}}) {
    benchmark::RegisterBenchmark(("BM_EditBoard" + std::string(name) + "/" + module).c_str(), EditBoard, sessionOf,
                                 request)
        ->ArgName("text")
        ->Arg(kWithoutText)
        ->Arg(kWithText)
        ->Unit(benchmark::kMicrosecond);
  }
}

const bool kRegistered = [] {
  Register("built", PosterSession<false>);
  if (BaseModule() != nullptr) Register("base", PosterSession<true>);
  return true;
}();

}  // namespace
