// Benchmarks that run requests through the started plug-in: generated native-format documents, one
// per size, opened in one host session, with the plug-in's suites acquired in this process too
// for the bare passes beside the requests.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Suites.h"
#include "app/CommandLine.h"
#include "app/HostSession.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "temporary_path.h"

namespace bench {

// A document of one layer holding `art` on a square artboard of `side` points.
inline nlohmann::json LayerDocument(const std::string& layer, nlohmann::json art, double side) {
  return {{"format", "tolv-document"},
          {"version", 1},
          {"artboards", {{{"rect", {0, side, side, 0}}}}},
          {"layers", {{{"name", layer}, {"art", std::move(art)}}}}};
}

struct SessionDocuments {
  host::HostSession session;
  std::map<int, DocumentObject*> documents;

  // Makes the document of that size current.
  DocumentObject& On(int size) {
    host::App().documents.MakeCurrent(*documents.at(size));
    return *documents.at(size);
  }
};

// Opens the document `make(size)` gives for every size (through a temporary file), then loads
// and starts the plug-in (the built module, or the module file given); made as a host tenant
// (shared_host.h).
template <typename Make>
std::unique_ptr<SessionDocuments> OpenSessionDocuments(std::initializer_list<int> sizes, Make make,
                                                       const std::string& module = host::DefaultPluginPath()) {
  auto made = std::make_unique<SessionDocuments>();
  for (int size : sizes) {
    const std::filesystem::path path = TemporaryPath("session-" + std::to_string(size) + ".json");
    std::ofstream(path) << make(size).dump();
    made->session.Open(path.string());
    made->documents[size] = host::App().documents.Current();
    std::filesystem::remove(path);
  }
  made->session.Load(module);
  made->session.Start();
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
  return made;
}

}  // namespace bench
