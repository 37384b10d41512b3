/*
 * Turns a prepared shape into a text frame, fills it with the request's text or the content's
 * story, then styles, outlines and turns it as the settings ask. The shape is used up: it becomes
 * the frame, is replaced by it, or is handed over for removal on failure.
 */
#include "ContainerText.h"

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AccumulatedRotation.h"
#include "art/ArtGrouping.h"
#include "art/PathOperations.h"
#include "art/TextContainers.h"
#include "art/TextRanges.h"

namespace {

const ArtTypeList kTextShapeTypes{kGroupArt, kPathArt, kTextFrameArt};

// The paths the new frames were made from: the shape itself, or the paths among a group's members.
void RemoveFramePaths(AIArtHandle shape, AIArtHandle frame) {
  // When the frame is a separate object the whole shape can go. When it is the shape itself, only
  // path members are removed, so that the frame survives.
  if (frame != shape) {
    sAIArt->DisposeArt(shape);
    return;
  }
  for (AIArtHandle member : GetGroupObjects(shape))
    if (IsArtOfType(member, kPathArt)) sAIArt->DisposeArt(member);
}

// The request's text, or the content's whole story with its formatting (plain with "plainText");
// false when there is neither.
bool PourText(ATE::ITextRange& range, AIArtHandle content, const PlaceSettings& settings) {
  // Given text wins; the content is then not looked at and may be null.
  if (!settings.textToPlace.empty()) {
    range.InsertAfter(ai::UnicodeString(settings.textToPlace));
    return true;
  }
  ATE::ITextRange story;
  int storyKey = 0;
  if (content == nullptr || !ArtToTextRange(content, story, storyKey)) return false;
  range.InsertAfter(story);
  if (settings.plainText) {
    range.ClearLocalParaFeatures();
    range.ClearLocalCharFeatures();
  }
  return true;
}

}  // namespace

std::optional<PlacedResult> PourTextIntoShape(AIArtHandle container, AIArtHandle shape, AIArtHandle content,
                                              const PlaceSettings& settings, nlohmann::json& reply) {
  if (!MadeFromArtOfType(shape, kTextShapeTypes)) {
    reply["warning"] = "Text container must be a non-compound path or a text frame.";
    return NoResultAfterRemoving({shape});
  }
  ATE::ITextRange range;
  const AIArtHandle frame = MakeTextContainer(shape, range);
  if (frame == nullptr) return NoResultAfterRemoving({shape});
  RemoveFramePaths(shape, frame);
  // The shape may already be disposed of here, so the failure path hands over the frame instead.
  if (!PourText(range, content, settings)) return NoResultAfterRemoving({frame});
  // Features are set through the text range, so this has to happen before the frame is turned into
  // outlines.
  if (settings.textFeatures.Check()) settings.textFeatures.SetTextFeatures(range);
  AIArtHandle result = settings.outlineText ? OutlineArt(frame) : frame;
  if (settings.rotation != 0) RotateAndUpdateDictionary(result, settings.rotation, settings.usePreviewBounds);
  return PlacedResult{result, container};
}
