// Any bytes as an export job's options for each vector writer: the host records the play and
// writes the file, a wrongly typed option raises the JSON library's type error, and no writer
// leaves its parameter block behind on any path.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "AIFilePath.h"
#include "Suites.h"
#include "base/JsonReaders.h"
#include "export/ExportVector.h"
#include "fuzz_host.h"
#include "runtime/SuiteRegistry.h"

namespace {

// The writers linked into this target call the host through their own suite pointers, and the
// target's file path through the framework's.
void AcquireWriterSuites() {
  static const bool acquired = [] {
    sSPBasic = &host::BasicSuite();
    return sdk::AcquireSuites(gImportSuites) == kNoErr &&
           sSPBasic->AcquireSuite(kAIFilePathSuite.name, kAIFilePathSuite.version,
                                  reinterpret_cast<const void**>(&sAIFilePath)) == kNoErr;
  }();
  (void)acquired;
}

void ExpectNoLiveBlock() {
  for (const auto& block : host::App().actionBlocks)
    if (block->live) std::abort();
  host::App().actionBlocks.clear();
  host::App().actionPlays.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost();
  AcquireWriterSuites();
  nlohmann::json options;
  try {
    options = ParseRequest(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  for (auto* writer : {ExportSvg, ExportAi, ExportEps, ExportPdf}) {
    nlohmann::json job = options;
    std::string error;
    try {
      writer(job, ai::FilePath(ai::UnicodeString(std::string("vector_writer_output")), true, false), error);
    } catch (const nlohmann::json::exception&) {
      // A wrongly typed option: the export job's containment answers it.
    }
    ExpectNoLiveBlock();
  }
  return 0;
}
