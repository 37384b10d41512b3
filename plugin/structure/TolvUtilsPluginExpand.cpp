// The expand request: the art a search finds turned into plain art by the host's expand call
// (objects reached through their styled art, fills, strokes), the top-most new objects numbered
// with series tags.
#include <optional>

#include <nlohmann/json.hpp>

#include "AIArtStyle.h"
#include "AIExpand.h"
#include "StructureRequests.h"
#include "art/ArtOrdering.h"
#include "art/ArtTrees.h"
#include "base/JsonReaders.h"
#include "base/NestingLimit.h"

using nlohmann::json;

namespace {

constexpr int32_t kExpandObjects = kExpandEnvelopes | kExpandText | kExpandSymbolInstances | kExpandFurtherKinds;
constexpr int32_t kMostGradientSteps = 255;

struct Expansion {
  bool objects = true;
  int32_t flags = kExpandLockedArt;
  int32_t steps = -1;
};

// The flags and step count of the request's "object", "fill", "stroke", "gradientMesh" and
// "gradientSteps", each read leniently.
Expansion ReadExpansion(const json& request) {
  bool fill = true;
  bool stroke = true;
  bool gradientMesh = false;
  Expansion expansion;
  SafeReadFromJSON(request, "object", expansion.objects);
  SafeReadFromJSON(request, "fill", fill);
  SafeReadFromJSON(request, "stroke", stroke);
  SafeReadFromJSON(request, "gradientMesh", gradientMesh);
  // A number only: a boolean is no step count.
  if (ExistsInJSON(request, "gradientSteps") && request["gradientSteps"].is_number())
    SafeReadFromJSON(request, "gradientSteps", expansion.steps);
  if (expansion.objects) expansion.flags |= kExpandObjects;
  if (fill) expansion.flags |= kExpandPatterns | (gradientMesh ? kExpandGradientsToMeshes : kExpandGradientsToPaths);
  if (stroke) expansion.flags |= kExpandStrokes;
  const bool gradientsToPaths = fill && !gradientMesh;
  if (gradientsToPaths && (expansion.steps < 1 || expansion.steps > kMostGradientSteps))
    expansion.steps = kMostGradientSteps;
  return expansion;
}

// With objects, every object of the art's styled art is expanded (art without styled art is
// not); without, the art itself. The host's answers are not read: what it could not expand
// simply makes nothing.
void ExpandArt(AIArtHandle art, const Expansion& expansion) {
  if (!expansion.objects) {
    RefuseTooDeep(sAIExpand->Expand(art, expansion.flags, expansion.steps));
    return;
  }
  AIArtHandle styled = nullptr;
  if (sAIArtStyle->GetStyledArt(art, &styled) != kNoErr || styled == nullptr) return;
  for (AIArtHandle member : GetObjectsTree(styled))
    RefuseTooDeep(sAIExpand->Expand(member, expansion.flags, expansion.steps));
}

}  // namespace

Reply TolvUtilsPlugin::Expand(const Request& request) {
  const json& parsed = ParseRequest(request);
  const ReleaseRequest read = ReadReleaseRequest(parsed);
  json reply = StartSearchReply(parsed, "expand", read.tagSearch);
  const ArtList found = FindOrReport(read.tagSearch, reply);
  if (found.empty() || !SourcesWithinLimit(found, reply)) return DumpReply(reply);
  const Expansion expansion = ReadExpansion(parsed);
  const auto expandFound = [&] {
    for (AIArtHandle art : found) ExpandArt(art, expansion);
  };
  const std::optional<ArtList> added = MakeWithinLimit(reply, expandFound);
  if (!added) return DumpReply(reply);
  const ArtList made = RemoveLeaves2(*added);
  if (!made.empty() && !read.seriesTag.empty()) AddSeriesTagToArt(made, read.seriesTag, read.seriesStart);
  return DumpReply(reply);
}
