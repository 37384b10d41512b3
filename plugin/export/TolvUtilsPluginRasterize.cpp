// The rasterize request: the art a tag search finds becomes one raster (masked by the art's
// outline when a clipping-mask offset is given) that carries the art's tags and a series tag;
// the art itself is removed.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "ImageOptions.h"
#include "art/ArtOrdering.h"
#include "art/RequestTagTexts.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"
#include "structure/StructureRequests.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// Last first, so that removing an object never moves one still to be removed; objects the host
// no longer knows (gone with an earlier one) are passed over.
void RemoveSources(const ArtList& found) {
  const ArtList sorted = SortArtByPaintOrder(RemoveLeaves2(found), false);
  for (auto art = sorted.rbegin(); art != sorted.rend(); ++art) {
    bool valid = false;
    if (sAIArt->ValidArt(*art, true, &valid) == kNoErr && valid) sAIArt->DisposeArt(*art);
  }
}

}  // namespace

Reply TolvUtilsPlugin::Rasterize(const Request& text) {
  const json& request = ParseRequest(text);
  const std::string tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  const std::string seriesTag = ReadTagText(request, "seriesTag");
  const int32_t seriesStart = ReadPresentInt(request, "seriesStart", 1);
  json reply = StartReply(request, "rasterize");
  reply["tagSearch"] = tagSearch;

  const ArtList found = tagSearch.empty() ? ArtList{} : SearchTaggedArt(tagSearch);
  if (found.empty()) {
    reply["error"] = "Tagged art not found";
    return DumpReply(reply);
  }
  if (!SourcesWithinLimit(found, reply)) return DumpReply(reply);
  // The search gives the art in the order of its keys: read and removed in paint order instead, a
  // large document is walked through its memory in sequence rather than at random.
  const ArtList inPaintOrder = PaintOrderFirst(found);
  const TagSet tags = ReadTags(inPaintOrder);
  bool ok = false;
  ImageOptions options(request, ok);
  if (!ok) {
    reply["error"] = "Can't read rasterizing options";
    return DumpReply(reply);
  }
  const TakeBackPoint start;
  AIArtHandle raster = nullptr;
  if (!MakeWithinLimit(reply, [&] { raster = options.RasterizeArt(found); })) return DumpReply(reply);
  if (raster == nullptr) {
    // What the rasterizing made on the way (the outline of a clipping mask) goes again.
    start.TakeBack();
    reply["error"] = "Can't rasterize artwork";
    return DumpReply(reply);
  }
  WriteTags(raster, tags);
  if (!seriesTag.empty()) WriteTags(raster, {SerialTag(seriesTag, seriesStart)});
  RemoveSources(inPaintOrder);
  return DumpReply(reply);
}
