// The pathfinder request: the shapes a search finds combined by one of the host's pathfinder
// operations; the result carries the sources' tags and can get a series tag.
#include <nlohmann/json.hpp>

#include "StructureRequests.h"
#include "art/PathOperations.h"
#include "art/RequestTagTexts.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

using nlohmann::json;

Reply TolvUtilsPlugin::Pathfinder(const Request& request) {
  const json& parsed = ParseRequest(request);
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const std::string mode = ReadPresent<std::string>(parsed, "mode", "");
  const std::string seriesTag = ReadTagText(parsed, "seriesTag");
  const int32_t seriesStart = ReadPresentInt(parsed, "seriesStart", 1);
  json reply = StartSearchReply(parsed, "pathfinder", tagSearch);
  const ArtList found = SearchTaggedArt(tagSearch);
  if (found.empty()) {
    reply["error"] = "Tagged art not found";
    return DumpReply(reply);
  }
  if (!SourcesWithinLimit(found, reply)) return DumpReply(reply);
  std::string error;
  AIArtHandle result = nullptr;
  if (!MakeWithinLimit(reply, [&] { result = Pathfinder2(found, mode, error); })) return DumpReply(reply);
  if (result == nullptr) {
    reply["error"] = error.empty() ? "Can't combine objects" : error;
    return DumpReply(reply);
  }
  if (!seriesTag.empty()) WriteTags(result, {SerialTag(seriesTag, seriesStart)});
  return DumpReply(reply);
}
