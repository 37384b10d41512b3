// Compound paths: makeCompoundPath combines the art a search finds into one new, tagged compound
// path; releaseCompoundPath dissolves every found compound path and numbers what it released;
// compoundPath passes the request to one of them by its mode.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "StructureRequests.h"
#include "art/CompoundPaths.h"
#include "core/JsonReaders.h"
#include "core/RequestKeys.h"

using nlohmann::json;

namespace {

bool IsCompoundPath(AIArtHandle art) { return IsArtOfType(art, kCompoundPathArt); }

}  // namespace

std::string TolvUtilsPlugin::CompoundPath(const std::string& request) {
  return ForwardByMode(*this, request, "compoundPath", &TolvUtilsPlugin::MakeCompoundPath,
                       &TolvUtilsPlugin::ReleaseCompoundPath);
}

std::string TolvUtilsPlugin::MakeCompoundPath(const std::string& request) {
  const json parsed = ParseRequest(request);
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const TagSet tags = ReadPresent(parsed, "tags", TagSet{});
  const std::string seriesTag = ReadPresent<std::string>(parsed, "seriesTag", "");
  const int32_t seriesStart = ReadPresentInt(parsed, "seriesStart", 1);
  json reply = StartSearchReply(parsed, "makeCompoundPath", tagSearch);
  const ArtList found = FindOrReport(tagSearch, reply);
  if (found.empty()) return DumpReply(reply);
  AIArtHandle compound = MakeCompoundPathArt(found);
  if (compound == nullptr) {
    reply["error"] = "Can't make a compound path";
    return DumpReply(reply);
  }
  TagNewContainer(compound, tags, seriesTag, seriesStart);
  return DumpReply(reply);
}

std::string TolvUtilsPlugin::ReleaseCompoundPath(const std::string& request) {
  return ReleaseRequestReply(request, "releaseCompoundPath", IsCompoundPath);
}
