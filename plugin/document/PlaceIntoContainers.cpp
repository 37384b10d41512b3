#include "PlaceIntoContainers.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "ContainerShapes.h"
#include "ContainerText.h"
#include "FitAndRotate.h"
#include "PlaceFinish.h"
#include "art/Appearance.h"
#include "art/ClipGroups.h"
#include "art/PathConversion.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "base/NestingLimit.h"

namespace {

ContainerShapeKind ShapeKindOf(const PlaceSettings& settings) {
  if (settings.mode == "bounds") return ContainerShapeKind::kBounds;
  return settings.textKind ? ContainerShapeKind::kTextOutline : ContainerShapeKind::kOutline;
}

// The fitted copy in front of the shape, which stays behind it as its background or goes.
std::optional<PlacedResult> InFrontOfShape(AIArtHandle copy, AIArtHandle shape, bool keepBackground) {
  if (RefuseTooDeep(sAIArt->ReorderArt(copy, kPlaceAbove, shape)) != kNoErr)
    return NoResultAfterRemoving({copy, shape});
  if (keepBackground) return PlacedResult{copy, shape};
  sAIArt->DisposeArt(shape);
  return PlacedResult{copy, nullptr};
}

// The fitted copy clipped by the shape, which keeps its paint only as a background.
std::optional<PlacedResult> ClippedByShape(AIArtHandle item, AIArtHandle copy, AIArtHandle shape, bool keepBackground) {
  if (!ReduceArtToBasicAppearance(shape, keepBackground)) return NoResultAfterRemoving({copy, shape});
  const AIArtHandle group = CreateClipGroup(copy, shape);
  if (group == nullptr) return NoResultAfterRemoving({copy, shape});
  return PlacedResult{group, item};
}

// A copy of the content fitted into the shape and turned with it.
std::optional<PlacedResult> FillWithContent(AIArtHandle item, AIArtHandle shape, AIArtHandle content,
                                            const PlaceSettings& settings, nlohmann::json& reply) {
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(content, kPlaceAboveAll, nullptr, &copy) != kNoErr || copy == nullptr) {
    reply["warning"] = "Can't duplicate a container art";
    return NoResultAfterRemoving({shape});
  }
  if (!FitAndRotate(copy, shape, settings.autoRotate, settings.rotation, settings.placeMethod, settings.placeAlignment,
                    settings.usePreviewBounds))
    return NoResultAfterRemoving({copy, shape});
  if (!settings.clipping) return InFrontOfShape(copy, shape, settings.keepBackground);
  return ClippedByShape(item, copy, shape, settings.keepBackground);
}

std::optional<PlacedResult> FillContainer(AIArtHandle item, AIArtHandle content, const PlaceSettings& settings,
                                          nlohmann::json& reply) {
  const AIArtHandle shape = MakeContainerShape(item, ShapeKindOf(settings));
  if (shape == nullptr) return std::nullopt;
  if (settings.textKind) return PourTextIntoShape(item, shape, content, settings, reply);
  return FillWithContent(item, shape, content, settings, reply);
}

// Above its reference where the host allows it, else on top of all art. A place refused for its
// depth refuses the request: on top of all art the result would leave the place it was to take.
void StackResult(const PlacedResult& result) {
  if (result.reference != nullptr &&
      RefuseTooDeep(sAIArt->ReorderArt(result.art, kPlaceAbove, result.reference)) == kNoErr)
    return;
  sAIArt->ReorderArt(result.art, kPlaceAboveAll, nullptr);
}

// Converted copies of all containers in one group that takes all their tags, the request's tags
// and the first series tag, to be filled as one container.
AIArtHandle UniteContainers(const ArtList& containers, const PlaceSettings& settings) {
  AIArtHandle group = CopyToGroup(containers);
  if (group == nullptr) return nullptr;
  WriteTags(group, ReadTags(containers));
  WriteTags(group, settings.tags);
  if (!settings.seriesTag.empty()) WriteTags(group, {SerialTag(settings.seriesTag, settings.firstSeriesNumber)});
  return group;
}

// A filled container goes even when it is locked: its result has taken its place. One the host
// still refuses (inside a locked group) keeps its lock.
void RemoveFilledContainers(const ArtList& containers) {
  for (AIArtHandle container : containers) {
    int32_t locked = 0;
    sAIArt->GetArtUserAttr(container, kArtLocked, &locked);
    sAIArt->SetArtUserAttr(container, kArtLocked, 0);
    if (sAIArt->DisposeArt(container) != kNoErr) sAIArt->SetArtUserAttr(container, kArtLocked, locked);
  }
}

// The filled containers go (all originals when their union was filled), with the content object
// and the united group; containers left unfilled stay.
void RemoveWorkingArt(const ArtList& containers, AIArtHandle unitedGroup, const ArtList& filled, AIArtHandle content) {
  if (unitedGroup != nullptr && !filled.empty()) RemoveFilledContainers(containers);
  if (content != nullptr) sAIArt->DisposeArt(content);
  if (unitedGroup != nullptr) {
    sAIArt->DisposeArt(unitedGroup);
    return;
  }
  RemoveFilledContainers(filled);
}

}  // namespace

void PlaceIntoContainers(const ArtList& containers, AIArtHandle content, const PlaceSettings& settings,
                         nlohmann::json& reply) {
  AIArtHandle unitedGroup = nullptr;
  if (settings.unite && containers.size() >= 2) {
    unitedGroup = UniteContainers(containers, settings);
    if (unitedGroup == nullptr) return;
  }
  const ArtList work = unitedGroup != nullptr ? ArtList{unitedGroup} : containers;
  ArtList results;
  ArtList filled;
  for (AIArtHandle item : work) {
    const TagSet itemTags = ReadTags(item);
    const std::optional<PlacedResult> result = FillContainer(item, content, settings, reply);
    if (!result) continue;
    AIArtHandle art = result->art;
    WriteTags(art, itemTags);
    WriteTags(art, settings.tags);
    StackResult(*result);
    results.push_back(art);
    filled.push_back(item);
  }
  WriteSeriesTags(results, settings);
  RemoveWorkingArt(containers, unitedGroup, filled, content);
  FinishPlacement(settings);
}
