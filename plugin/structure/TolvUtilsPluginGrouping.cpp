// The groupObjects request puts the art a search finds into one new, tagged group; the
// ungroupObjects request dissolves every found ordinary group one level and numbers what it
// released.

#include "AIArt.h"
#include "AIGroup.h"
#include "StructureRequests.h"
#include "art/ArtGrouping.h"

namespace {

// A group that does not clip; clip groups are released by releaseClipGroup.
bool IsOrdinaryGroup(AIArtHandle art) {
  bool clipped = true;
  return IsArtOfType(art, kGroupArt) && sAIGroup->GetGroupClipped(art, &clipped) == kNoErr && !clipped;
}

}  // namespace

Reply TolvUtilsPlugin::GroupObjects(const Request& request) {
  return CombineRequestReply(request, "groupObjects", GroupArt, "Can't group objects", SeriesKeys::kAfterFinding);
}

Reply TolvUtilsPlugin::UngroupObjects(const Request& request) {
  return ReleaseRequestReply(request, "ungroupObjects", IsOrdinaryGroup);
}
