// reduceToBasicAppearance: every art a tag search finds loses its effects, keeping its fills and
// strokes.
#include "art/Appearance.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

Reply TolvUtilsPlugin::ReduceToBasicAppearance(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "reduceToBasicAppearance");
  const auto tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  reply["tagSearch"] = tagSearch;
  const std::vector<AIArtHandle> found = SearchTaggedArt(tagSearch);
  if (found.empty()) reply["error"] = "No artwork found";
  // Art whose appearance can't be reduced stays as it was; the rest is still reduced.
  for (AIArtHandle art : found) ReduceArtToBasicAppearance(art, true);
  return DumpReply(reply);
}
