// Any bytes as a graphic style record (with its paint fields and effects) and as an
// object-attributes record: read, written back, and the parts that can become host paint fields
// and effects made in a parser. The record's fast text writer must give the very text that the
// JSON library's dump gives of the record's document, or fail where dump fails.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "base/JsonOut.h"
#include "base/JsonReaders.h"
#include "fuzz_host.h"
#include "styles/GStyle.h"
#include "styles/ObjectAttributes.h"

namespace {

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

// The text, or nothing when writing it throws the library's error (text that is not UTF-8).
template <typename Write>
std::optional<std::string> TextOrFailure(Write write) {
  try {
    return write();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void ExpectSameText(const GStyle& style) {
  const std::optional<std::string> fast = TextOrFailure([&] { return WriteText(style); });
  const std::optional<std::string> dumped = TextOrFailure([&] { return style.WriteJson().dump(); });
  if (fast != dumped) std::abort();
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
    ExpectSameText(style);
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
