/*
 * Reads tag texts from a request and checks them before returning, so no caller receives one
 * holding U+0000; they come back as given, not normalised.
 */
#include "RequestTagTexts.h"

#include <nlohmann/json.hpp>

#include "TagNames.h"
#include "base/RequestKeys.h"

TagSet ReadTagTexts(const nlohmann::json& request, const std::string& key) {
  TagSet tags = ReadPresent(request, key, TagSet{});
  for (const std::string& tag : tags) RefuseUnstorableTag(tag);
  return tags;
}

std::string ReadTagText(const nlohmann::json& request, const std::string& key) {
  std::string tag = ReadPresent<std::string>(request, key, "");
  RefuseUnstorableTag(tag);
  return tag;
}
