#include "PathConversion.h"

#include "AIArt.h"
#include "AIGroup.h"
#include "AITextFrame.h"
#include "Appearance.h"
#include "ArtGrouping.h"
#include "FiniteGeometry.h"
#include "base/NestingLimit.h"

namespace {

// Moves the group's first marked child directly above it as a plain path; null when none.
AIArtHandle ReleaseMask(AIArtHandle group) {
  const std::optional<ArtList> children = ReadGroupChildren(group);
  if (!children) return nullptr;
  for (AIArtHandle child : *children) {
    int32_t attributes = 0;
    if (sAIArt->GetArtUserAttr(child, kArtIsClipMask, &attributes) != kNoErr) return nullptr;
    if ((attributes & kArtIsClipMask) == 0) continue;
    if (sAIArt->ReorderArt(child, kPlaceAbove, group) != kNoErr) return nullptr;
    sAIArt->SetArtUserAttr(child, kArtIsClipMask, 0);
    return child;
  }
  return nullptr;
}

// Every clip group of the tree gives up its mask and goes with the content it masked. Objects
// inside a clip group disposed before their turn are passed over. Returns the mask that took the
// place of `top` when `top` itself was a clip group.
AIArtHandle ReleaseClipGroups(AIArtHandle top) {
  AIArtHandle topMask = nullptr;
  for (AIArtHandle art : GetArtTree(top)) {
    if (!IsLiveArt(art) || !IsClippedGroup(art) || GetGroupSize(art) < 1) continue;
    const AIArtHandle mask = ReleaseMask(art);
    if (art == top) topMask = mask;
    sAIArt->DisposeArt(art);
  }
  return topMask;
}

// A rectangle of the object's bounds directly above it; null (nothing left behind) on failure.
AIArtHandle BoundsRectangle(AIArtHandle art) {
  AIRealRect bounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &bounds) != kNoErr) return nullptr;
  AIArtHandle rect = nullptr;
  if (NewRectWithinLimit(bounds, false, &rect) != kNoErr) return nullptr;
  if (sAIArt->ReorderArt(rect, kPlaceAbove, art) == kNoErr) return rect;
  sAIArt->DisposeArt(rect);
  return nullptr;
}

// A copy of the text frame's path (area text, text on a path) directly above it; null for point
// text, which has none, and on failure.
AIArtHandle FramePathCopy(AIArtHandle frame) {
  AIArtHandle path = nullptr;
  if (sAITextFrame->GetPathObject(frame, &path) != kNoErr || path == nullptr) return nullptr;
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(path, kPlaceAbove, frame, &copy) != kNoErr) return nullptr;
  return copy;
}

// Groups, paths and compound paths stay; a text frame becomes a copy of its frame path and
// anything else a rectangle of its bounds, both with the basic appearance. Point text, and an
// object whose replacement can't be made, stay too. The object that ends in its place.
AIArtHandle ConvertObject(AIArtHandle art) {
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr) {
    sAIArt->DisposeArt(art);
    return nullptr;
  }
  if (type == kGroupArt || type == kPathArt || type == kCompoundPathArt) return art;
  const AIArtHandle replacement = type == kTextFrameArt ? FramePathCopy(art) : BoundsRectangle(art);
  if (replacement == nullptr) return art;
  sAIArt->DisposeArt(art);
  ReduceArtToBasicAppearance(replacement, false);
  return replacement;
}

}  // namespace

bool ConvertToPath(AIArtHandle& art) {
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(art, kPlaceAbove, art, &copy) != kNoErr || copy == nullptr) return false;
  const AIArtHandle topMask = ReleaseClipGroups(copy);
  if (!IsLiveArt(copy)) copy = topMask;  // a clip group is replaced by its mask
  if (copy == nullptr) return false;
  ArtList tree = GetArtTree(copy);
  for (AIArtHandle& member : tree) member = ConvertObject(member);
  const AIArtHandle replacement = tree.size() == 1 ? tree.front() : copy;
  if (replacement == nullptr) return false;
  sAIArt->DisposeArt(art);
  art = replacement;
  return true;
}

AIArtHandle CopyToGroup(const ArtList& arts) {
  if (arts.empty()) return nullptr;
  AIArtHandle group = nullptr;
  if (sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group) != kNoErr) return nullptr;
  int copied = 0;
  for (AIArtHandle art : arts) {
    AIArtHandle copy = nullptr;
    if (RefuseTooDeep(sAIArt->DuplicateArt(art, kPlaceInsideOnTop, group, &copy)) != kNoErr) continue;
    UnlockArtTree(copy);
    ConvertToPath(copy);
    ++copied;
  }
  if (copied == 0) {
    sAIArt->DisposeArt(group);
    return nullptr;
  }
  return IsLiveArt(group) ? group : nullptr;
}
