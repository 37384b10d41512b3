// A started host with the plug-in module loaded, for the fuzz targets that send requests. Each
// input meets the same small document, opened afresh; the plug-in stays loaded for every input
// (what it keeps between requests, such as counters, carries over as it would in the host).
#pragma once

#include <filesystem>
#include <string>

#include "Suites.h"
#include "app/CommandLine.h"
#include "app/FixtureTags.h"
#include "app/HostSession.h"
#include "app/RunFolder.h"
#include "io/NativeFormat.h"
#include "runtime/SuiteRegistry.h"

// Tagged art of every kind the requests look at: groups, a clip group, paths, text, a symbol
// instance, a dictionary entry; two artboards.
inline constexpr const char* kFuzzDocument = R"({"format": "tolv-document", "version": 1,
  "artboards": [{"rect": [0, 792, 612, 0]}, {"name": "B", "rect": [700, 792, 900, 0]}],
  "layers": [{"name": "Top", "art": [
     {"type": "group", "uuid": "g", "name": "frame", "tags": ["frame"], "children": [
       {"type": "path", "uuid": "p", "rect": [0, 10, 10, 0], "fill": {"gray": 0}, "tags": ["logo"]},
       {"type": "path", "uuid": "q", "points": [[0, 0], [5, 5, 4, 4, 6, 6]], "tags": ["logo", "x"]}]},
     {"type": "group", "uuid": "c", "clipped": true, "children": [
       {"type": "path", "uuid": "m", "clipMask": true, "rect": [0, 20, 20, 0]},
       {"type": "path", "uuid": "n", "rect": [5, 15, 15, 5], "selected": true}]},
     {"type": "text", "uuid": "t", "text": "Hello", "frame": [10, 20], "tags": ["label"]},
     {"type": "symbol", "uuid": "s", "symbol": "Star", "rect": [0, 1, 1, 0], "dictionary": {"n": 3}}]},
    {"name": "Bottom", "art": [{"type": "path", "uuid": "r", "rect": [0, 1, 1, 0], "tags": ["logo", "r"]}]}],
  "symbols": [{"name": "Star", "art": [{"type": "path", "rect": [0, 1, 1, 0]}]}],
  "swatches": [{"name": "Red", "color": {"rgb": [1, 0, 0]}}],
  "artStyles": [{"name": "[Default]", "default": true}, {"name": "Shadow"}]})";

// The plug-in serves every input and is shut down at exit. The application is made first, so
// that it is still there when the session ends. Requests that write files write them in a fresh
// working folder, which is also the home folder: made as tolv-host makes its run's folder, and
// removed with all it holds after the session has shut the plug-in down (it is declared first).
class FuzzSession {
 public:
  FuzzSession() {
    host::App().world.homeFolder = folder_.Path();
    std::filesystem::current_path(folder_.Path());
    session_.Load(host::DefaultPluginPath());
    session_.Start();
  }
  host::HostSession& session() { return session_; }

 private:
  const host::RunFolder folder_;
  host::HostSession session_;
};

inline host::HostSession& FuzzHost() {
  static FuzzSession fuzzSession;
  host::App().world.homeFolder = std::filesystem::current_path().string();
  host::App().documents.CloseAll();
  host::App().documents.Adopt(host::io::ReadDocument(kFuzzDocument, "fuzz.json"));
  host::ApplyFixtureTags(fuzzSession.session());
  return fuzzSession.session();
}

// Plug-in code linked into a target (rather than loaded as the module) calls the host through
// its own suite pointers: acquired once, after FuzzHost() made the application.
inline void AcquireLinkedSuites() {
  static const bool acquired = [] {
    sSPBasic = &host::BasicSuite();
    return sdk::AcquireSuites(gImportSuites) == kNoErr;
  }();
  (void)acquired;
}
