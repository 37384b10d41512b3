// The testTokens request: shows the panel how a position formula an+b is read.
#include <nlohmann/json.hpp>

#include "TagSearchFunctions.h"
#include "art/UnicodeText.h"
#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"

Reply TolvUtilsPlugin::TestTokens(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  const std::string formula =
      parsed.is_object() && parsed.contains("tagSearch") ? parsed.at("tagSearch").get<std::string>() : "";
  int32_t a = 0, b = 0;
  const bool read = NthStringToNum(ToUtf32(formula), a, b);
  // Unlike every other reply, this one carries no "uid".
  nlohmann::json reply = {
      {"eventType", "testTokens"},
      {"tagSearch", std::to_string(read ? 1 : 0) + " " + std::to_string(a) + " " + std::to_string(b)}};
  return DumpReply(reply);
}
