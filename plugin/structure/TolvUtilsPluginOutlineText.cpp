// The outlineText request: the text of the art a search finds (or of the whole document) becomes
// outline shapes, which can be numbered with series tags.
#include <nlohmann/json.hpp>

#include "StructureRequests.h"
#include "TextOutlining.h"
#include "art/PathOperations.h"
#include "art/TagEntries.h"
#include "base/JsonReaders.h"

using nlohmann::json;

Reply TolvUtilsPlugin::OutlineText(const Request& request) {
  const json& parsed = ParseRequest(request);
  const ReleaseRequest read = ReadReleaseRequest(parsed);
  json reply = StartSearchReply(parsed, "outlineText", read.tagSearch);
  const ArtList objects = FindArtToOutline(read.tagSearch);
  if (objects.empty()) {
    reply["error"] = kNoArtworkFound;
    return DumpReply(reply);
  }
  // Only the text is outlined: whatever else the search finds makes nothing, wherever it lies.
  if (!SourcesWithinLimit(FindTextFrames(objects), reply)) return DumpReply(reply);
  ArtList outlines;
  if (!MakeWithinLimit(reply, [&] { outlines = OutlineFoundText(objects); })) return DumpReply(reply);
  if (!read.seriesTag.empty() && !outlines.empty()) AddSeriesTagToArt(outlines, read.seriesTag, read.seriesStart);
  return DumpReply(reply);
}
