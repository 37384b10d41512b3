// Compound paths: makeCompoundPath combines the art a search finds into one new, tagged compound
// path; releaseCompoundPath dissolves every found compound path and numbers what it released;
// compoundPath passes the request to one of them by its mode.

#include "AIArt.h"
#include "StructureRequests.h"
#include "art/CompoundPaths.h"

namespace {

bool IsCompoundPath(AIArtHandle art) { return IsArtOfType(art, kCompoundPathArt); }

}  // namespace

Reply TolvUtilsPlugin::CompoundPath(const Request& request) {
  return ForwardByMode(*this, request, "compoundPath", &TolvUtilsPlugin::MakeCompoundPath,
                       &TolvUtilsPlugin::ReleaseCompoundPath);
}

Reply TolvUtilsPlugin::MakeCompoundPath(const Request& request) {
  return CombineRequestReply(request, "makeCompoundPath", MakeCompoundPathArt, "Can't make a compound path",
                             SeriesKeys::kBeforeSearch);
}

Reply TolvUtilsPlugin::ReleaseCompoundPath(const Request& request) {
  return ReleaseRequestReply(request, "releaseCompoundPath", IsCompoundPath);
}
