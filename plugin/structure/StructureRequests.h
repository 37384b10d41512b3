// What the structure requests share: the search every one of them starts with, releasing found
// containers into numbered copies, and the two requests that pass a request on by its mode.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "art/ArtTrees.h"
#include "art/TagEntries.h"
#include "base/TolvUtilsPlugin.h"

inline constexpr const char* kNoArtworkFound = "No artwork found";

// The keys of a request that releases what its search finds.
struct ReleaseRequest {
  std::string tagSearch;
  std::string seriesTag;
  int32_t seriesStart = 1;
};

// Reads "tagSearch", "seriesTag" and "seriesStart" (each only when present, converted directly).
ReleaseRequest ReadReleaseRequest(const nlohmann::json& request);

// The reply envelope of the event type with the request's "tagSearch" echoed.
nlohmann::json StartSearchReply(const nlohmann::json& request, const std::string& eventType,
                                const std::string& tagSearch);

// The art the search finds; "No artwork found" in the reply when it finds none (an empty search
// finds none).
ArtList FindOrReport(const std::string& tagSearch, nlohmann::json& reply);

// Whether the art the request makes new art from lies within the geometry limit; when it does
// not, kGeometryOutOfRange is the reply's error and nothing may be made.
bool SourcesWithinLimit(const ArtList& sources, nlohmann::json& reply);

// MakeWithinLimit of art/MadeArtLimit.h, with kGeometryOutOfRange as the reply's error when the
// request is taken back.
std::optional<ArtList> MakeWithinLimit(nlohmann::json& reply, const std::function<void()>& make);

// The request's tags and its one series tag (base text and number) on a new group or compound
// path.
void TagNewContainer(AIArtHandle container, const TagSet& tags, const std::string& seriesTag, int32_t seriesStart);

// When a combining request reads its series keys: a wrongly typed one surfaces only when they
// are read.
enum class SeriesKeys { kBeforeSearch, kAfterFinding };

// The whole of a request that combines the art a search finds into one new container (`combine`
// gives null on failure, answered with `failure`), which takes the request's tags and series tag.
Reply CombineRequestReply(const Request& request, const std::string& eventType, AIArtHandle (*combine)(const ArtList&),
                          const char* failure, SeriesKeys seriesKeys);

// Releases each found object that `releasable` accepts one level (UngroupArt), in search order,
// and numbers the copies of all of them in document order when there is a series base text.
void ReleaseFound(const ArtList& found, bool (*releasable)(AIArtHandle), const ReleaseRequest& read);

// The whole of a release request: search, release what `releasable` accepts, reply.
Reply ReleaseRequestReply(const Request& request, const std::string& eventType, bool (*releasable)(AIArtHandle));

using StructureOperation = Reply (TolvUtilsPlugin::*)(const Request&);

// A request that passes itself on by its "mode" ("make", the default, or "release", exactly):
// the reply of that operation with "mode" added and the event type replaced; "Unknown mode" for
// any other mode text.
Reply ForwardByMode(TolvUtilsPlugin& plugin, const Request& request, const std::string& eventType,
                    StructureOperation make, StructureOperation release);
