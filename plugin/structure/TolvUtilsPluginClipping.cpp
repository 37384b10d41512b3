// Clip groups: makeClipGroup clips the art a search finds (or a whole layer's content) with a
// clipping object, fitting the content into it on request; releaseClipGroup dissolves every found
// clip group and numbers what it released; clipping passes the request to one of them by its mode.
#include <nlohmann/json.hpp>

#include "StructureRequests.h"
#include "art/AnchorPoints.h"
#include "art/ClipGroupMaking.h"
#include "art/LayerLookups.h"
#include "art/RequestTagTexts.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// A method outside the host's four: the content is aligned, not scaled.
constexpr ai::PlaceMethod kAlignOnly = ai::PlaceMethod(4);

struct ClipRequest {
  std::string tagSearch;
  std::string clipObject;
  TagSet tags;
  ClipGroupMakingOptions options;
  ai::PlaceMethod method = kAlignOnly;
  ai::PlaceAlignment alignment = ai::kAlignCenter;
  AILayerHandle layer = nullptr;
  std::string seriesTag;
  int32_t seriesStart = 1;
};

// Exact words; any other text places without scaling.
ai::PlaceMethod FittingMethod(const std::string& word) {
  if (word == "file") return ai::kPlaceUnscaled;
  if (word == "fill") return ai::kPlaceCover;
  if (word == "fit") return ai::kPlaceFitInside;
  if (word == "bounds") return ai::kPlaceStretch;
  return kAlignOnly;
}

ClipRequest ReadClipRequest(const json& request) {
  ClipRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  read.clipObject = ReadPresent<std::string>(request, "clipObject", "");
  read.tags = ReadTagTexts(request, "tags");
  // The key is spelt so by the callers.
  read.options.keepBackground = ReadPresent(request, "keepBackround", false);
  read.options.compoundPath = ReadPresent(request, "compoundPath", true);
  read.options.unite = ReadPresent(request, "unite", true);
  const std::string fittingMethod = ReadPresent<std::string>(request, "fittingMethod", "");
  read.options.fitContent = !fittingMethod.empty();
  read.method = FittingMethod(fittingMethod);
  read.alignment = GetAlignment(ReadPresent<std::string>(request, "alignment", ""));
  const int32_t layerNumber = ReadPresentInt(request, "layerNumber", -1);
  read.layer = GetLayer(layerNumber, ReadPresent<std::string>(request, "layerName", ""));
  read.seriesTag = ReadTagText(request, "seriesTag");
  read.seriesStart = ReadPresentInt(request, "seriesStart", 1);
  return read;
}

// The first object the clipping object's search finds; none for an empty search.
AIArtHandle FindClipObject(const std::string& search) {
  if (search.empty()) return nullptr;
  const ArtList found = SearchTaggedArt(search);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

Reply TolvUtilsPlugin::Clipping(const Request& request) {
  return ForwardByMode(*this, request, "clipping", &TolvUtilsPlugin::MakeClipGroup, &TolvUtilsPlugin::ReleaseClipGroup);
}

Reply TolvUtilsPlugin::MakeClipGroup(const Request& request) {
  const json& parsed = ParseRequest(request);
  const ClipRequest read = ReadClipRequest(parsed);
  json reply = StartSearchReply(parsed, "makeClipGroup", read.tagSearch);
  AIArtHandle clip = FindClipObject(read.clipObject);
  // A whole layer is clipped without a search; a layer that could not be clipped is a failure too,
  // and keeps the steps already taken, as the search's road does.
  if (read.layer != nullptr) {
    if (!SourcesWithinLimit({GetLayerArt(read.layer), clip}, reply)) return DumpReply(reply);
    AIArtHandle group = nullptr;
    const auto clipLayer = [&] {
      group = MakeLayerClipGroupArt(read.layer, clip, read.method, read.alignment, read.options);
    };
    if (MakeWithinLimit(reply, clipLayer) && group == nullptr) reply["error"] = "Can't make a clip group";
    return DumpReply(reply);
  }
  const ArtList found = FindOrReport(read.tagSearch, reply);
  if (found.empty() || !SourcesWithinLimit(found, reply) || !SourcesWithinLimit({clip}, reply)) return DumpReply(reply);
  AIArtHandle group = nullptr;
  const auto clipFound = [&] { group = MakeClipGroupArt(found, clip, read.method, read.alignment, read.options); };
  if (!MakeWithinLimit(reply, clipFound)) return DumpReply(reply);
  if (group == nullptr) {
    reply["error"] = "Can't make a clip group";
    return DumpReply(reply);
  }
  TagNewContainer(group, read.tags, read.seriesTag, read.seriesStart);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::ReleaseClipGroup(const Request& request) {
  return ReleaseRequestReply(request, "releaseClipGroup", IsClippedGroup);
}
