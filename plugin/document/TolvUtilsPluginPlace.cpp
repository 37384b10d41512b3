// The place request: one piece of content (a file, a text, a symbol, a copy of other art) put
// into each container a search finds, swapped into placed images, or placed once on its own.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AccumulatedRotation.h"
#include "PlaceContent.h"
#include "PlaceFinish.h"
#include "PlaceImageSwap.h"
#include "PlaceIntoContainers.h"
#include "PlaceSettings.h"
#include "art/ArtGrouping.h"
#include "art/FiniteGeometry.h"
#include "art/LockScopes.h"
#include "art/MadeArtLimit.h"
#include "art/PathOperations.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "art/TextLayoutLimit.h"
#include "art/TextRanges.h"
#include "base/JsonReaders.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// Text pours only into shapes made of groups, paths and text frames.
const ArtTypeList kTextContainerTypes{kGroupArt, kPathArt, kTextFrameArt};

ArtList FilterTextContainers(const ArtList& containers, json& reply) {
  ArtList kept = FilterArtByType(containers, kTextContainerTypes);
  if (kept.size() < containers.size()) reply["warning"] = "Text container must be a non-compound path.";
  return kept;
}

// Text content swaps no image: with containers in mode "image" it makes nothing at all.
bool SwapsText(const ArtList& containers, const PlaceSettings& settings) {
  return settings.textKind && settings.mode == "image" && !containers.empty();
}

// The containers whose place a result takes: a swapped image, a clip group, fitted content. Text
// swaps no image and pours only into some containers; the others make nothing, wherever they lie.
ArtList ContainersToFill(const ArtList& containers, const PlaceSettings& settings) {
  if (!settings.textKind) return containers;
  if (settings.mode == "image") return {};
  return FilterArtByType(containers, kTextContainerTypes);
}

// Whether the searches and the settings alone show that the placement makes nothing: text content
// swapped into images, or the text of "textToPlace" with no container that can hold it. Then the
// request ends as the placement would (the warning for the containers left out, the art
// deselected) before it opens any layer, so that a success that changes nothing leaves undo and
// redo as they were.
bool EndsPlacingNothing(const ArtList& containers, AIArtHandle original, const PlaceSettings& settings, json& reply) {
  if (SwapsText(containers, settings)) return true;
  if (!ContentIsTextToPlace(settings, original) || !ContainersToFill(containers, settings).empty()) return false;
  FilterTextContainers(containers, reply);
  FinishPlacement(settings);
  return true;
}

void FinishTextContent(AIArtHandle& content, const PlaceSettings& settings) {
  ATE::ITextRange range;
  int storyKey = 0;
  if (settings.textFeatures.Check() && ArtToTextRange(content, range, storyKey)) {
    settings.textFeatures.SetTextFeatures(range);
    RequireTextWithinLimit(content);
  }
  if (settings.outlineText) content = OutlineArt(content);
}

// Without containers the content object is the result: finished, turned, tagged.
void FinishContentAlone(AIArtHandle content, const PlaceSettings& settings) {
  if (content != nullptr) {
    if (settings.textKind) FinishTextContent(content, settings);
    if (settings.rotation != 0) RotateAndUpdateDictionary(content, settings.rotation, settings.usePreviewBounds);
    if (!settings.tags.empty()) WriteTags(content, settings.tags);
    if (!settings.seriesTag.empty()) WriteTags(content, {SerialTag(settings.seriesTag, settings.firstSeriesNumber)});
  }
  FinishPlacement(settings);
}

// Everything after the searches, with the layers unlocked and shown.
void MakePlacement(ArtList containers, AIArtHandle original, PlaceSettings& settings, json& reply) {
  RequireWithinLimit(IsArtWithinLimit(ContainersToFill(containers, settings)));
  if (settings.mode == "image" && !containers.empty()) {
    containers = SwapImages(containers, settings, reply);
    if (containers.empty()) return;
    settings.mode = "mask";
  }
  AIArtHandle content = nullptr;
  if (!MakeContentObject(settings, original, reply, content)) return;
  if (settings.textKind) containers = FilterTextContainers(containers, reply);
  if (containers.empty()) {
    FinishContentAlone(content, settings);
    return;
  }
  PlaceIntoContainers(containers, content, settings, reply);
}

// Content that stays where it was made, as a copy of art or an instance of a symbol beyond the
// limit, or content fitted into a container far out, is new art beyond it. The art the placement
// made.
ArtList Place(const ArtList& containers, AIArtHandle original, PlaceSettings& settings, json& reply) {
  const MadeArtLimit made;
  MakePlacement(containers, original, settings, reply);
  return made.Require();
}

}  // namespace

Reply TolvUtilsPlugin::PlaceFile(const Request& request) {
  const json& parsed = ParseRequest(request);
  PlaceSettings settings;
  settings.ReadFirstKeys(parsed);
  json reply = StartReply(parsed, "place");
  reply["tagSearch"] = settings.tagSearch;
  settings.ReadContentKeys(parsed);
  const ArtList containers = SearchTaggedArt(settings.tagSearch);
  if (!settings.tagSearch.empty() && containers.empty()) {
    reply["error"] = "Can't find an art specified by search string";
    return DumpReply(reply);
  }
  settings.DeriveTextKind();
  settings.ReadPlaceTagSearch(parsed);
  const ArtList originals = SearchTaggedArt(settings.placeTagSearch);
  if (!settings.placeTagSearch.empty() && originals.empty()) {
    reply["error"] = "Can't find an art specified by placeTagSearch";
    return DumpReply(reply);
  }
  const AIArtHandle original = originals.empty() ? nullptr : originals.front();
  settings.ReadSeriesKeys(parsed, original != nullptr);
  if (EndsPlacingNothing(containers, original, settings, reply)) return DumpReply(reply);
  const TakeBackPoint start;
  bool madeArt = false;
  {
    const UnlockUnhideLayersSublayers unlocked;
    madeArt = !Place(containers, original, settings, reply).empty();
  }
  // A placement that failed before it made anything is refused: the layers it opened and closed
  // again leave no step in the history.
  if (!madeArt && reply.contains("error")) start.TakeBack();
  return DumpReply(reply);
}
