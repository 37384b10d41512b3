/*
 * Carries a structure request from its JSON keys to its reply. The keys are read, the search runs,
 * the source art is checked against the geometry limit, and only then is art made or released,
 * inside MakeWithinLimit. The helpers share the reply object: the one that meets a failure writes
 * the error there, and its caller returns the reply. Requests with a mode run one of two other
 * operations and relabel that operation's reply.
 */
#include "StructureRequests.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "art/FiniteGeometry.h"
#include "art/MadeArtLimit.h"
#include "art/RequestTagTexts.h"
#include "art/TagNames.h"
#include "art/Ungrouping.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

using nlohmann::json;

ReleaseRequest ReadReleaseRequest(const json& request) {
  ReleaseRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  read.seriesTag = ReadTagText(request, "seriesTag");
  read.seriesStart = ReadPresentInt(request, "seriesStart", 1);
  return read;
}

json StartSearchReply(const json& request, const std::string& eventType, const std::string& tagSearch) {
  json reply = StartReply(request, eventType);
  reply["tagSearch"] = tagSearch;
  return reply;
}

ArtList FindOrReport(const std::string& tagSearch, json& reply) {
  ArtList found = SearchTaggedArt(tagSearch);
  if (found.empty()) reply["error"] = kNoArtworkFound;
  return found;
}

bool SourcesWithinLimit(const ArtList& sources, json& reply) {
  if (IsArtWithinLimit(sources)) return true;
  reply["error"] = kGeometryOutOfRange;
  return false;
}

std::optional<ArtList> MakeWithinLimit(json& reply, const std::function<void()>& make) {
  // Calls the overload that takes only the function, so this is no recursion.
  std::optional<ArtList> made = MakeWithinLimit(make);
  if (!made) reply["error"] = kGeometryOutOfRange;
  return made;
}

void TagNewContainer(AIArtHandle container, const TagSet& tags, const std::string& seriesTag, int32_t seriesStart) {
  if (!tags.empty()) WriteTags(container, tags);
  // There is a single container, so the start number is used as it is, without counting.
  if (!seriesTag.empty()) WriteTags(container, {SerialTag(seriesTag, seriesStart)});
}

void ReleaseFound(const ArtList& found, bool (*releasable)(AIArtHandle), const ReleaseRequest& read) {
  // One list gathers what all containers release, so the numbering runs on across them instead of
  // restarting at each.
  ArtList released;
  for (AIArtHandle art : found) {
    if (releasable(art)) UngroupArt(art, released);
  }
  if (!read.seriesTag.empty() && !released.empty()) AddSeriesTagToArt(released, read.seriesTag, read.seriesStart);
}

Reply CombineRequestReply(const Request& request, const std::string& eventType, AIArtHandle (*combine)(const ArtList&),
                          const char* failure, SeriesKeys seriesKeys) {
  const json& parsed = ParseRequest(request);
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const TagSet tags = ReadTagTexts(parsed, "tags");
  std::string seriesTag;
  int32_t seriesStart = 1;
  const auto readSeries = [&] {
    seriesTag = ReadTagText(parsed, "seriesTag");
    seriesStart = ReadPresentInt(parsed, "seriesStart", 1);
  };
  // The moment of reading decides which problem wins. With a wrongly typed series key and a search
  // that finds nothing, kBeforeSearch surfaces the bad key and kAfterFinding answers that no
  // artwork was found.
  if (seriesKeys == SeriesKeys::kBeforeSearch) readSeries();
  json reply = StartSearchReply(parsed, eventType, tagSearch);
  const ArtList found = FindOrReport(tagSearch, reply);
  if (found.empty() || !SourcesWithinLimit(found, reply)) return DumpReply(reply);
  // Still ahead of the combining, so a bad key surfaces before any container is made.
  if (seriesKeys == SeriesKeys::kAfterFinding) readSeries();
  AIArtHandle container = nullptr;
  if (!MakeWithinLimit(reply, [&] { container = combine(found); })) return DumpReply(reply);
  // The limit was kept but the combining itself failed, which is answered with the caller's own
  // text rather than the limit error.
  if (container == nullptr) {
    reply["error"] = failure;
    return DumpReply(reply);
  }
  TagNewContainer(container, tags, seriesTag, seriesStart);
  return DumpReply(reply);
}

Reply ReleaseRequestReply(const Request& request, const std::string& eventType, bool (*releasable)(AIArtHandle)) {
  const json& parsed = ParseRequest(request);
  const ReleaseRequest read = ReadReleaseRequest(parsed);
  json reply = StartSearchReply(parsed, eventType, read.tagSearch);
  const ArtList found = FindOrReport(read.tagSearch, reply);
  // What is passed over makes no copies, wherever it lies.
  ArtList releasing;
  std::copy_if(found.begin(), found.end(), std::back_inserter(releasing), releasable);
  // The full list goes in, and ReleaseFound tests each object again; the filtered list serves the
  // limit check alone.
  if (SourcesWithinLimit(releasing, reply)) MakeWithinLimit(reply, [&] { ReleaseFound(found, releasable, read); });
  return DumpReply(reply);
}

Reply ForwardByMode(TolvUtilsPlugin& plugin, const Request& request, const std::string& eventType,
                    StructureOperation make, StructureOperation release) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, eventType);
  std::string mode = "make";
  SafeReadFromJSON(parsed, "mode", mode);
  if (mode != "make" && mode != "release") {
    reply["error"] = "Unknown mode";
    return DumpReply(reply);
  }
  // The operation receives the request unchanged and answers in text, which is parsed so that
  // fields can be replaced. A clipping request in make mode comes back as "makeClipGroup" and
  // leaves as "clipping".
  json forwarded = json::parse((plugin.*(mode == "make" ? make : release))(request).text);
  forwarded["mode"] = mode;
  forwarded["eventType"] = eventType;
  if (reply.contains("uid")) forwarded["uid"] = reply["uid"];
  return DumpReply(forwarded);
}
