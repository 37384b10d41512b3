/*
 * Decides whether listed objects may be combined, puts them in paint order and moves them into a
 * new group. GroupArt goes through the parent check and the sorting, while SimpleGroupArt skips
 * both and trusts the caller's order. The remaining functions read a group's children, filter
 * lists by type or position and look for a place where new art may go. They differ in how they
 * treat host errors: some give up, others keep what they have.
 */
#include "ArtGrouping.h"

#include <algorithm>

#include "AIArt.h"
#include "AIRealMath.h"
#include "ArtOrdering.h"
#include "MatchingArt.h"
#include "base/NestingLimit.h"

namespace {

// Every object must sit directly in a layer when the first does, else in the first's parent.
bool ShareParent(const ArtList& arts) {
  // Needs a non-empty list; ProcessArtForGrouping sees to that by returning short lists earlier.
  const AIArtHandle firstParent = ParentOf(arts.front());
  if (firstParent == nullptr) return false;
  const std::optional<bool> inLayer = IsLayerGroup(firstParent);
  if (!inLayer) return false;
  return std::all_of(arts.begin(), arts.end(), [&](AIArtHandle art) {
    const AIArtHandle parent = ParentOf(art);
    if (parent == nullptr) return false;
    // Inside an ordinary group all must have that very parent. When the first sits in a layer, the
    // others may sit in different layers, as long as each parent is a layer group.
    if (!*inLayer) return parent == firstParent;
    const std::optional<bool> parentIsLayer = IsLayerGroup(parent);
    return parentIsLayer.value_or(false);
  });
}

AIArtHandle GroupAboveFirst(const ArtList& arts) {
  AIArtHandle group = nullptr;
  // The first object fixes the place of the group, so this has to happen before that object is
  // moved into it.
  if (sAIArt->NewArt(kGroupArt, kPlaceAbove, arts.front(), &group) != kNoErr) return nullptr;
  // Each goes to the bottom, so the first listed ends on top; a single failed move is let pass, but
  // one the host refuses for its nesting refuses the request.
  for (AIArtHandle art : arts) RefuseTooDeep(sAIArt->ReorderArt(art, kPlaceInsideOnBottom, group));
  return group;
}

bool HasType(AIArtHandle art, const ArtTypeList& types) {
  int16_t type = kUnknownArt;
  // An object whose type can't be read counts as being of a wrong type.
  if (sAIArt->GetArtType(art, &type) != kNoErr) return false;
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

ArtList ProcessArtForGrouping(const ArtList& arts) {
  // Short lists skip the parent check, so a single object comes back even if it has no parent.
  if (arts.size() < 2) return arts;
  if (!ShareParent(arts)) return {};
  return SortArtByPaintOrder(arts, false);
}

AIArtHandle GroupArt(const ArtList& arts) {
  const ArtList processed = ProcessArtForGrouping(arts);
  // Counted again after processing: the list is empty when the parents differ, and an object
  // listed twice comes back once.
  if (processed.size() < 2) return nullptr;
  return GroupAboveFirst(processed);
}

AIArtHandle SimpleGroupArt(const ArtList& arts) {
  if (arts.empty()) return nullptr;
  if (arts.size() == 1) return arts.front();
  return GroupAboveFirst(arts);
}

std::optional<ArtList> ReadGroupChildren(AIArtHandle group) {
  ArtList children;
  AIArtHandle child = nullptr;
  if (sAIArt->GetArtFirstChild(group, &child) != kNoErr) return std::nullopt;
  while (child != nullptr) {
    children.push_back(child);
    // The current child is read from the list because the call overwrites the variable. A failure
    // here discards the children already collected, unlike in GetGroupObjects.
    if (sAIArt->GetArtSibling(children.back(), &child) != kNoErr) return std::nullopt;
  }
  return children;
}

ArtList GetGroupObjects(AIArtHandle group) {
  ArtList children;
  AIArtHandle child = nullptr;
  if (sAIArt->GetArtFirstChild(group, &child) != kNoErr) return children;
  while (child != nullptr) {
    children.push_back(child);
    if (sAIArt->GetArtSibling(children.back(), &child) != kNoErr) break;
  }
  return children;
}

int GetGroupSize(AIArtHandle group) {
  const std::optional<ArtList> children = ReadGroupChildren(group);
  // A result of 0 therefore means either an empty group or a failed read; callers that must tell
  // them apart need ReadGroupChildren.
  return children ? static_cast<int>(children->size()) : 0;
}

bool MadeFromArtOfType(AIArtHandle art, const ArtTypeList& types) {
  // An empty or failed query passes: there is nothing of a wrong type.
  if (art == nullptr) return true;
  const ArtList tree = QueryMatchingArt(kAllArtSpec, art);
  return std::all_of(tree.begin(), tree.end(), [&](AIArtHandle member) { return HasType(member, types); });
}

// Null handles in the list are kept, since MadeFromArtOfType passes them.
ArtList FilterArtByType(const ArtList& arts, const ArtTypeList& types) {
  ArtList kept;
  std::copy_if(arts.begin(), arts.end(), std::back_inserter(kept),
               [&](AIArtHandle art) { return MadeFromArtOfType(art, types); });
  return kept;
}

ArtList GetObjectsFullyInsideRect(const ArtList& arts, const AIDoubleRect& rect) {
  ArtList inside;
  for (AIArtHandle art : arts) {
    AIRealRect bounds;
    // Objects that can't be measured are left out, the same as those lying outside.
    if (sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &bounds) != kNoErr) continue;
    bool contained = false;
    if (sAIRealMath->RectInRect(&bounds, &rect, &contained) == kNoErr && contained) inside.push_back(art);
  }
  return inside;
}

// A failed query counts as "not allowed" and the search goes on; null means that no listed object
// will do.
AIArtHandle FindInsertionPoint(const ArtList& arts) {
  for (AIArtHandle art : arts) {
    bool allowed = false;
    if (sAIArt->CanInsertArtType(kCompoundPathArt, kPlaceAbove, art, &allowed) == kNoErr && allowed) return art;
  }
  return nullptr;
}

AIArtHandle FindInsertionPoint(AIArtHandle art, const ArtList& arts) {
  for (AIArtHandle candidate : arts) {
    bool allowed = false;
    // Asks about the given object itself, where the other overload asks only about the type.
    if (sAIArt->CanInsertArt(art, kPlaceAbove, candidate, &allowed) == kNoErr && allowed) return candidate;
  }
  return nullptr;
}
