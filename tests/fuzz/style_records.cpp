// Any bytes as a graphic style record (with its paint fields and effects) and as an
// object-attributes record: read, written back, and the parts that can become host paint fields
// and effects made in a parser.
#include <cstdint>
#include <exception>
#include <string>

#include "Suites.h"
#include "fuzz_host.h"
#include "core/JsonReaders.h"
#include "runtime/SuiteRegistry.h"
#include "styles/GStyle.h"
#include "styles/ObjectAttributes.h"

namespace {

// The records linked into this target call the host through their own suite pointers.
void AcquireLinkedSuites() {
  static const bool acquired = [] {
    sSPBasic = &host::BasicSuite();
    return sdk::AcquireSuites(gImportSuites) == kNoErr;
  }();
  (void)acquired;
}

void MakeInParser(const GStyle& style) {
  for (const PField& field : style.paintFields) {
    AIParserPaintField made = nullptr;
    field.MakeAIPaintField(made);
  }
  for (const Effect& effect : style.postEffects) {
    Effect completed;
    effect.AddToDefaults(completed);
    AIParserLiveEffect made = nullptr;
    completed.MakeAIParserEffect(made);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost();
  AcquireLinkedSuites();
  nlohmann::json json;
  try {
    json = ParseRequest(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  try {
    bool found = false;
    const GStyle style(json, found);
    style.WriteJson().dump();
    if (found) MakeInParser(style);
  } catch (const std::exception&) {
    // The skip filter's type errors and bad colour spaces are the caller's to answer.
  }
  try {
    ObjectAttributes(json).WriteJson().dump();
  } catch (const std::exception&) {
    // A wrongly typed key: the request's own failure.
  }
  return 0;
}
