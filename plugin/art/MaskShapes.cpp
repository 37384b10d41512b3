/*
 * Makes single paths out of art, either by uniting it or by drawing a rectangle around its bounds,
 * and disposes runs of a group's children. The result of a unite is found by comparing the layer's
 * tree before and after the host call, so nothing else may add art to that layer in between.
 */
#include "MaskShapes.h"

#include <algorithm>

#include "AIArt.h"
#include "AIRealMath.h"
#include "ArtGrouping.h"
#include "ArtOrdering.h"
#include "ClippingMasks.h"
#include "FiniteGeometry.h"
#include "PathfinderRecord.h"
#include "base/NestingLimit.h"

namespace {

AIArtHandle LayerContentOf(AIArtHandle art) {
  AILayerHandle layer = nullptr;
  if (sAIArt->GetLayerOfArt(art, &layer) != kNoErr || layer == nullptr) return nullptr;
  AIArtHandle content = nullptr;
  if (sAIArt->GetFirstArtOfLayer(layer, &content) != kNoErr) return nullptr;
  return content;
}

// What the tree of `top` holds now and `before` did not, outermost objects only, in tree order.
ArtList AddedSince(AIArtHandle top, const ArtList& before) {
  const ArtSet known(before.begin(), before.end());
  ArtList added;
  for (AIArtHandle art : GetArtTree(top))
    if (!known.contains(art)) added.push_back(art);
  return RemoveLeaves2(added);
}

AIArtHandle NewBoundsRect(const AIRealRect& bounds) {
  AIArtHandle rect = nullptr;
  if (NewRectWithinLimit(bounds, false, &rect) != kNoErr) return nullptr;
  return rect;
}

}  // namespace

// A path is returned as it is; for other art the result is a new object, or null on failure.
AIArtHandle UniteArt(AIArtHandle art) {
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr) return nullptr;
  if (type == kPathArt) return art;
  const AIArtHandle content = LayerContentOf(art);
  if (content == nullptr) return nullptr;
  const ArtList before = GetArtTree(content);
  sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected);
  ArtList sources{art};
  AIPathfinderData data = MakePathfinderData(sources);
  AIPathfinderMessage message;
  const AIErr united = RefuseTooDeep(sAIPathfinder->Unite(&data, &message));
  ArtList added = AddedSince(content, before);
  if (united != kNoErr || added.empty()) {
    // A failed unite may still have added pieces, which are removed so that none stay behind in
    // the layer.
    DisposeAll(added);
    return nullptr;
  }
  // The caller gets one handle, so only the first new object in tree order is kept.
  DisposeAll(ArtList(added.begin() + 1, added.end()));
  return added.front();
}

// Both ends are 0-based and inclusive. With five children, 1 to 9 is cut to 1 to 4; 7 to 9
// disposes nothing yet returns true. An empty or unreadable group gives false.
bool DisposeArtRange(AIArtHandle group, int first, int last) {
  if (first < 0 || first > last) return false;
  const std::optional<ArtList> children = ReadGroupChildren(group);
  if (!children || children->empty()) return false;
  const auto end = children->begin() + std::min<std::ptrdiff_t>(last + 1, std::ssize(*children));
  if (first < std::ssize(*children)) DisposeAll(ArtList(children->begin() + first, end));
  return true;
}

AIArtHandle MakeBounds(AIArtHandle art, bool visibleBounds) {
  AIRealRect bounds;
  const int32_t flags = visibleBounds ? kVisibleBounds : kNoStrokeBounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, flags, &bounds) != kNoErr) return nullptr;
  return NewBoundsRect(bounds);
}

// The first object's bounds seed the union, so failing to read them gives null, while later
// objects that cannot be measured are left out of the rectangle.
AIArtHandle MakeBounds(const ArtList& arts) {
  if (arts.empty()) return nullptr;
  AIRealRect united;
  if (sAIArt->GetArtTransformBounds(GetPath(arts.front()), nullptr, kNoStrokeBounds, &united) != kNoErr) return nullptr;
  for (auto art = arts.begin() + 1; art != arts.end(); ++art) {
    AIRealRect bounds;
    if (sAIArt->GetArtTransformBounds(GetPath(*art), nullptr, kNoStrokeBounds, &bounds) != kNoErr) continue;
    sAIRealMath->UnionRects(&united, &bounds, &united);
  }
  return NewBoundsRect(united);
}
