// The groupObjects request puts the art a search finds into one new, tagged group; the
// ungroupObjects request dissolves every found ordinary group one level and numbers what it
// released.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIGroup.h"
#include "StructureRequests.h"
#include "art/ArtGrouping.h"
#include "core/JsonReaders.h"
#include "core/RequestKeys.h"
#include "tags/TagEntries.h"

using nlohmann::json;

namespace {

// A group that does not clip; clip groups are released by releaseClipGroup.
bool IsOrdinaryGroup(AIArtHandle art) {
  bool clipped = true;
  return IsArtOfType(art, kGroupArt) && sAIGroup->GetGroupClipped(art, &clipped) == kNoErr && !clipped;
}

}  // namespace

std::string TolvUtilsPlugin::GroupObjects(const std::string& request) {
  const json parsed = ParseRequest(request);
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const TagSet tags = ReadPresent(parsed, "tags", TagSet{});
  json reply = StartSearchReply(parsed, "groupObjects", tagSearch);
  const ArtList found = FindOrReport(tagSearch, reply);
  if (found.empty()) return DumpReply(reply);
  const std::string seriesTag = ReadPresent<std::string>(parsed, "seriesTag", "");
  const int32_t seriesStart = ReadPresentInt(parsed, "seriesStart", 1);
  AIArtHandle group = GroupArt(found);
  if (group == nullptr) {
    reply["error"] = "Can't group objects";
    return DumpReply(reply);
  }
  TagNewContainer(group, tags, seriesTag, seriesStart);
  return DumpReply(reply);
}

std::string TolvUtilsPlugin::UngroupObjects(const std::string& request) {
  return ReleaseRequestReply(request, "ungroupObjects", IsOrdinaryGroup);
}
