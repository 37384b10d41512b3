// The checkTextOverset request: whether any text the tag search finds (or, without one, any text of
// the document) does not fit its frames. It changes nothing.
#include <nlohmann/json.hpp>

#include "art/ArtEnumeration.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"
#include "text/TextOverset.h"

namespace {

// Art that is no text frame, an empty story or a failed test counts as fitting.
bool AnyOverset(const std::vector<AIArtHandle>& arts) {
  for (AIArtHandle art : arts) {
    bool overset = false;
    if (CheckTextForOverset(art, overset) && overset) return true;
  }
  return false;
}

}  // namespace

Reply TolvUtilsPlugin::CheckTextOverset(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  nlohmann::json reply = StartReply(parsed, "checkTextOverset");
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  reply["tagSearch"] = tagSearch;
  const std::vector<AIArtHandle> arts = tagSearch.empty() ? GetAllObjects(false) : SearchTaggedArt(tagSearch);
  if (arts.empty()) {
    reply["error"] = "No artwork found";
  } else {
    reply["oversetText"] = AnyOverset(arts);
  }
  return DumpReply(reply);
}
