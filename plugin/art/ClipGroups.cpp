/*
 * Makes a clip group from two objects and takes clip groups apart again. Taking apart disposes the
 * marked mask, then either switches the group's clip off or, when one child remains, puts a copy
 * of that child in the group's place. Handles to a replaced group or its children are dead
 * afterwards, so callers continue with the returned one. RemovePDFClipping applies this to nested
 * containers level by level.
 */
#include "ClipGroups.h"

#include <optional>

#include "AIArt.h"
#include "AIGroup.h"
#include "ArtGrouping.h"
#include "ContainerTakeBack.h"
#include "Ungrouping.h"
#include "base/NestingLimit.h"

namespace {

bool IsMarkedMask(AIArtHandle art) {
  int32_t attributes = 0;
  return sAIArt->GetArtUserAttr(art, kArtIsClipMask, &attributes) == kNoErr && (attributes & kArtIsClipMask) != 0;
}

std::optional<bool> IsClipped(AIArtHandle group) {
  bool clipped = false;
  if (sAIGroup->GetGroupClipped(group, &clipped) != kNoErr) return std::nullopt;
  return clipped;
}

// Searches from the end of the list, so of several marked children the last one is taken.
AIArtHandle LastMarkedChild(const ArtList& children) {
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (IsMarkedMask(*child)) return *child;
  return nullptr;
}

// The group goes only once the copy exists, so its content is never lost.
AIArtHandle ReplaceGroupByCopy(AIArtHandle group, AIArtHandle child) {
  AIArtHandle copy = nullptr;
  if (sAIArt->DuplicateArt(child, kPlaceAbove, group, &copy) != kNoErr || copy == nullptr) return nullptr;
  // When the group can't be disposed, the copy goes instead, so the art doesn't stand there twice.
  if (sAIArt->DisposeArt(group) != kNoErr) {
    sAIArt->DisposeArt(copy);
    return nullptr;
  }
  return copy;
}

// A group that stayed: take the masks off its children, then release it when one child is left.
AIArtHandle StripChildren(AIArtHandle group) {
  const std::optional<ArtList> children = ReadGroupChildren(group);
  if (!children || children->empty()) return nullptr;
  for (AIArtHandle child : *children) RemoveClippingMask(child);
  // The children are read again because RemoveClippingMask may have replaced some by copies, which
  // leaves the first list with dead handles.
  const std::optional<ArtList> left = ReadGroupChildren(group);
  if (!left || left->empty()) return nullptr;
  if (left->size() > 1) return group;
  AIArtHandle copy = nullptr;
  return UngroupArt(group, copy) ? copy : nullptr;
}

}  // namespace

// The content goes in first and the clipping object on top of it. The group is made before either
// moves, while the clipping object still marks the place. After a failure, content that had
// already moved in comes out at that place, not where it came from.
AIArtHandle CreateClipGroup(AIArtHandle content, AIArtHandle clip) {
  AIArtHandle group = nullptr;
  if (sAIArt->NewArt(kGroupArt, kPlaceAbove, clip, &group) != kNoErr) return nullptr;
  const bool filled = RefuseTooDeep(sAIArt->ReorderArt(content, kPlaceInsideOnTop, group)) == kNoErr &&
                      RefuseTooDeep(sAIArt->ReorderArt(clip, kPlaceInsideOnTop, group)) == kNoErr &&
                      sAIGroup->SetGroupClipped(group, true) == kNoErr &&
                      sAIArt->SetArtUserAttr(clip, kArtIsClipMask, kArtIsClipMask) == kNoErr;
  return KeepFilledContainer(group, filled);
}

AIArtHandle RemoveClippingMask(AIArtHandle art) {
  if (art == nullptr) return nullptr;
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr || type != kGroupArt) return art;
  if (!IsClipped(art).value_or(false)) return nullptr;
  const std::optional<ArtList> children = ReadGroupChildren(art);
  // A mask and at least one clipped object are needed; otherwise nothing is disposed.
  if (!children || children->size() < 2) return nullptr;
  const AIArtHandle mask = LastMarkedChild(*children);
  if (mask == nullptr || sAIArt->DisposeArt(mask) != kNoErr) return nullptr;
  // The count still includes the disposed mask: {mask, a, b} leaves the group with a and b, while
  // {mask, a} goes on below to leave a copy of a.
  if (children->size() > 2) return sAIGroup->SetGroupClipped(art, false) == kNoErr ? art : nullptr;
  const AIArtHandle remaining = children->front() == mask ? children->back() : children->front();
  return ReplaceGroupByCopy(art, remaining);
}

// The only child is copied out and its container disposed, then the copy's own mask is removed. A
// different handle means that the copy was a two-child clip group now replaced by its content,
// which may be a clip group again. The same handle means that the copy stayed, so its children are
// handled one by one.
AIArtHandle RemovePDFClipping(AIArtHandle art) {
  if (art == nullptr) return nullptr;
  const std::optional<ArtList> children = ReadGroupChildren(art);
  if (!children || children->size() != 1) return nullptr;
  const AIArtHandle copy = ReplaceGroupByCopy(art, children->front());
  if (copy == nullptr) return nullptr;
  const AIArtHandle freed = RemoveClippingMask(copy);
  if (freed == nullptr) return nullptr;
  if (freed != copy) return RemoveClippingMask(freed);
  return StripChildren(copy);
}
