// The tag requests that look art up by a tag search: getByTags, selectByTags and
// validateTagSearches.
#include "AIMatchingArt.h"
#include "TagSearch.h"
#include "art/ArtSelection.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

Reply TolvUtilsPlugin::GetByTags(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "getByTags");
  const std::string search = ReadPresent<std::string>(parsed, "tagSearch", "");
  reply["tagSearch"] = search;
  if (search.empty()) {
    reply["error"] = "No search string";
    return DumpReply(reply);
  }
  std::vector<std::string> found;
  SearchTaggedUUIDs(search, found);
  if (found.empty()) {
    reply["error"] = "No artwork found";
    return DumpReply(reply);
  }
  reply["uuid"] = std::move(found);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::SelectByTags(const Request& request) {
  const json& parsed = ParseRequest(request);
  const bool add = ReadPresent(parsed, "add", false);
  json reply = StartReply(parsed, "selectByTags");
  const std::string search = ReadPresent<std::string>(parsed, "tagSearch", "");
  reply["tagSearch"] = search;
  reply["add"] = add;
  if (search.empty()) {
    reply["error"] = "Tag search is empty";
    return DumpReply(reply);
  }
  // The text is checked before anything is deselected: a text that can't be read leaves the
  // user's selection as it was. (The search does not depend on the selection.)
  std::vector<AIArtHandle> found;
  if (!SearchTaggedArt(search, found)) {
    reply["error"] = "Can't parse the tag search";
    return DumpReply(reply);
  }
  if (!add) sAIMatchingArt->DeselectAll();
  if (found.empty()) reply["warning"] = "No artwork found";
  for (AIArtHandle art : found) SelectSubTree(art);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::ValidateSearchStrings(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "validateTagSearches");
  const std::vector<std::string> searches = ReadPresent(parsed, "tagSearches", std::vector<std::string>{});
  json valid = json::array();
  json exists = json::array();
  for (const TagSearchCheck& check : CheckTagSearches(searches)) {
    valid.push_back(check.readable);
    exists.push_back(check.finds);
  }
  reply["valid"] = std::move(valid);
  reply["exists"] = std::move(exists);
  return DumpReply(reply);
}
