/*
 * Runs a host pathfinder operation on a list of art and puts the sources' tags on the result.
 * Pathfinder2 reads the tags first, then reduces and sorts the sources, checks the mode and
 * outlines the text, because outlining disposes frames and gives new handles in their place. Modes
 * flagged resultIsAdded need a snapshot taken between the outlining and the host call, which
 * FindAddedArt then compares with the tree; the other modes take their result from the record.
 */
#include "PathOperations.h"

#include <algorithm>
#include <map>

#include "AIArt.h"
#include "AITextFrame.h"
#include "ArtEnumeration.h"
#include "ArtOrdering.h"
#include "PathfinderRecord.h"
#include "TagEntries.h"
#include "base/NestingLimit.h"

namespace {

using PathfinderCall = AIErr (*)(AIPathfinderData*, AIPathfinderMessage*);

struct Mode {
  // Names a member of the suite rather than a function, so building the table does not read the
  // suite; the function is fetched at the call.
  PathfinderCall AIPathfinderSuite::*call;
  bool resultIsAdded;  // the result is found by comparing snapshots, not in the record
};

const std::map<std::string, Mode>& Modes() {
  static const std::map<std::string, Mode> modes{
      {"unite", {&AIPathfinderSuite::Unite, true}},
      {"intersect", {&AIPathfinderSuite::Intersect, true}},
      {"exclude", {&AIPathfinderSuite::Exclude, true}},
      {"minusFront", {&AIPathfinderSuite::BackMinusFront, true}},
      {"minusBack", {&AIPathfinderSuite::FrontMinusBack, true}},
      {"divide", {&AIPathfinderSuite::Divide, false}},
      {"trim", {&AIPathfinderSuite::Trim, false}},
      {"merge", {&AIPathfinderSuite::Merge, false}},
      {"crop", {&AIPathfinderSuite::Crop, false}},
      {"outline", {&AIPathfinderSuite::Outline, false}},
  };
  return modes;
}

// The frame's outlines carrying its tags, the frame disposed; null (frame kept) when the host
// cannot outline it.
AIArtHandle OutlineFrame(AIArtHandle frame) {
  // Must come before DisposeArt, since the tags are stored on the frame itself.
  const TagSet tags = ReadTags(frame);
  AIArtHandle outline = nullptr;
  if (RefuseTooDeep(sAITextFrame->CreateOutline(frame, &outline)) != kNoErr || outline == nullptr) return nullptr;
  sAIArt->DisposeArt(frame);
  WriteTags(outline, tags);
  return outline;
}

}  // namespace

AIArtHandle OutlineArt(AIArtHandle art) {
  if (art == nullptr) return nullptr;
  AIArtHandle lastOutline = nullptr;
  for (AIArtHandle frame : FindTextFrames({art})) lastOutline = OutlineFrame(frame);
  // A text frame passed in as art is gone once outlined, so its outline stands for it; if
  // outlining failed, the frame is still live and comes back unchanged.
  return IsLiveArt(art) ? art : lastOutline;
}

// The answers keep the positions of the inputs, and a null handle stays null in its place.
ArtList OutlineArt(const ArtList& arts) {
  ArtList outlined;
  for (AIArtHandle art : arts) outlined.push_back(OutlineArt(art));
  return outlined;
}

ArtList FindTextFrames(const ArtList& arts) {
  // Listing both a group and a frame inside it would give that frame twice, and the second
  // outlining would work on a disposed handle.
  ArtSet seen;
  ArtList frames;
  for (AIArtHandle art : arts)
    for (AIArtHandle member : GetArtTree(art))
      if (IsArtOfType(member, kTextFrameArt) && seen.insert(member).second) frames.push_back(member);
  return frames;
}

ArtList FindAddedArt(const ArtList& earlier, AIArtHandle within) {
  if (within != nullptr && !IsLiveArt(within)) return {};
  const ArtSet known(earlier.begin(), earlier.end());
  ArtList added;
  for (AIArtHandle art : GetAllObjectsWithin(within))
    if (!known.contains(art)) added.push_back(art);
  if (added.empty()) return added;
  return SortArtByPaintOrder(added, false);
}

AIArtHandle Pathfinder2(const ArtList& arts, const std::string& mode, std::string& error) {
  // An empty list gives null and leaves the error text as it was.
  if (arts.empty()) return nullptr;
  const TagSet tags = ReadTags(arts);
  ArtList sources = SortArtByPaintOrder(RemoveLeaves2(arts), true);
  if (sources.empty()) {
    error = "Tagged art not found";
    return nullptr;
  }
  // Known before the text is outlined: an unknown mode changes nothing.
  const auto found = Modes().find(mode);
  if (found == Modes().end()) {
    error = "Invalid mode";
    return nullptr;
  }
  // Brings the last source to the front and keeps the order of the rest: a, b, c becomes c, a, b.
  // The list is known not to be empty here, so end() - 1 is valid.
  if (mode == "crop") std::rotate(sources.begin(), sources.end() - 1, sources.end());
  sources = OutlineArt(sources);
  // The host makes the result beside the sources, so the snapshots need to cover only the tree
  // that holds them all, whatever else the document holds.
  const AIArtHandle scope = CommonParent(sources);
  // Taken after the outlining, so that the fresh outlines count as known and are not mistaken for
  // the result.
  const ArtList snapshot = found->second.resultIsAdded ? GetAllObjectsWithin(scope) : ArtList{};
  AIPathfinderData data = MakePathfinderData(sources);
  AIPathfinderMessage message;
  if (RefuseTooDeep((sAIPathfinder->*found->second.call)(&data, &message)) != kNoErr) {
    error = "Can't combine objects";
    return nullptr;
  }
  AIArtHandle result = data.result;
  if (found->second.resultIsAdded) {
    const ArtList added = FindAddedArt(snapshot, scope);
    // Of several added objects only the first in the sorted order is returned and tagged.
    result = added.empty() ? nullptr : added.front();
  }
  if (result != nullptr) WriteTags(result, tags);
  return result;
}
