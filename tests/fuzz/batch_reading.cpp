// Any bytes as the text of a batch: the batch's own reading (the check of the whole text, the
// envelope, each item's members as texts) must agree with the tree ParseRequest builds of it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "core/BatchItems.h"

using nlohmann::json;

namespace {

void Expect(bool agreed) {
  if (!agreed) std::abort();
}

std::optional<json> Parsed(const std::string& text) {
  try {
    return ParseRequest(text);
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

std::optional<BatchOutline> Outline(const std::string& text) {
  try {
    return ReadBatchOutline(text);
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

// The member `key` of a parsed item against its text as the batch took it.
void ExpectMember(const json& item, const char* key, const std::optional<std::string_view>& text) {
  const bool present = item.is_object() && item.contains(key);
  Expect(present == text.has_value());
  if (!present) return;
  Expect(json::parse(*text) == item[key]);
  if (item[key].is_string()) Expect(JsonStringValue(*text) == item[key].get<std::string>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<json> parsed = Parsed(text);
  const std::optional<BatchOutline> outline = Outline(text);
  Expect(parsed.has_value() == outline.has_value());
  if (!parsed) return 0;
  const bool object = parsed->is_object();
  Expect(outline->envelope == (object && parsed->contains("uid") ? json{{"uid", (*parsed)["uid"]}} : json::object()));
  const bool list = object && parsed->contains("data") && (*parsed)["data"].is_array();
  Expect(outline->items.has_value() == list);
  if (!list) return 0;
  const json& items = (*parsed)["data"];
  size_t index = 0;
  ForEachBatchItem(*outline->items, [&](const BatchItemText& item) {
    Expect(index < items.size());
    ExpectMember(items[index], "eventType", item.eventType);
    ExpectMember(items[index], "data", item.data);
    ++index;
  });
  Expect(index == items.size());
  return 0;
}
