/*
 * Walks art in two ways. GetArtTree asks the host for a whole tree in one query, and FindLeaves,
 * FindGroups and UnlockArtTree filter or change what it lists. GetSubTree instead steps from first
 * child to sibling, because envelopes and intertwined objects need their own treatment on the way
 * down. In that walk a host error reads as null and so ends a row of siblings like its real end.
 */
#include "ArtTrees.h"

#include "AIArt.h"
#include "AIGroup.h"
#include "AIIntertwine.h"
#include "Envelopes.h"
#include "MatchingArt.h"

namespace {

bool IsGroup(AIArtHandle art) {
  int16_t type = kUnknownArt;
  return sAIArt->GetArtType(art, &type) == kNoErr && type == kGroupArt;
}

// Not the negation of IsGroup: an object whose type cannot be read answers false to both, so it is
// neither a leaf nor a group.
bool HasReadableTypeOtherThanGroup(AIArtHandle art) {
  int16_t type = kUnknownArt;
  return sAIArt->GetArtType(art, &type) == kNoErr && type != kGroupArt;
}

AIArtHandle FirstChild(AIArtHandle art) {
  AIArtHandle child = nullptr;
  return sAIArt->GetArtFirstChild(art, &child) == kNoErr ? child : nullptr;
}

AIArtHandle NextSibling(AIArtHandle art) {
  AIArtHandle next = nullptr;
  return sAIArt->GetArtSibling(art, &next) == kNoErr ? next : nullptr;
}

bool IsIntertwined(AIArtHandle art) {
  bool intertwined = false;
  return sAIIntertwine->IsIntertwined(art, &intertwined) == kNoErr && intertwined;
}

// A member of a compound path, or an object whose parent's type cannot be read.
bool InsideCompoundPath(AIArtHandle art) {
  AIArtHandle parent = nullptr;
  sAIArt->GetArtParent(art, &parent);
  if (parent == nullptr) return false;
  int16_t type = kUnknownArt;
  return sAIArt->GetArtType(parent, &type) != kNoErr || type == kCompoundPathArt;
}

}  // namespace

ArtList GetArtTree(AIArtHandle art) { return QueryMatchingArt(kAllArtSpec, art); }

ArtList GetObjectsTree(AIArtHandle art) { return GetArtTree(art); }

ArtSet GetArtTree(const ArtList& arts) {
  ArtSet below;
  for (AIArtHandle art : arts) {
    const ArtList tree = GetArtTree(art);
    below.insert(tree.begin(), tree.end());
  }
  // Erasing waits until all trees are merged: with a child listed before its group, erasing at
  // once would let the group's tree bring the child back.
  for (AIArtHandle art : arts) below.erase(art);
  return below;
}

ArtList FindLeaves(const ArtList& arts) {
  // Being no group is the only test, so a compound path is taken along with its member paths. The
  // set drops repeats from overlapping trees.
  ArtSet leaves;
  for (AIArtHandle art : arts) {
    for (AIArtHandle member : GetArtTree(art)) {
      if (HasReadableTypeOtherThanGroup(member)) leaves.insert(member);
    }
  }
  return ArtList(leaves.begin(), leaves.end());
}

ArtList FindGroups(AIArtHandle art) {
  ArtList groups;
  for (AIArtHandle member : QueryMatchingArt(kAllArtSpec, art)) {
    if (IsGroup(member)) groups.push_back(member);
  }
  return groups;
}

// An envelope's contents move and transform as one object with the envelope's distortion.
void GetSubTree(AIArtHandle art, ArtList& leaves) {
  // Tested before the children, which are not visited for an envelope; one whose contents come
  // back null adds nothing.
  if (IsEnvelope(art)) {
    if (AIArtHandle contents = EnvelopeContents(art)) leaves.push_back(contents);
    return;
  }
  AIArtHandle child = FirstChild(art);
  if (child == nullptr) {
    leaves.push_back(art);
    return;
  }
  if (IsIntertwined(art)) leaves.push_back(art);
  for (; child != nullptr; child = NextSibling(child)) GetSubTree(child, leaves);
}

void FindSubTree(AIArtHandle art, ArtList& leaves) {
  // Only the starting object is tested here; a compound path met further down is opened into its
  // members by GetSubTree.
  if (!InsideCompoundPath(art)) GetSubTree(art, leaves);
}

ArtSet FindSubTree(const ArtList& arts) {
  ArtList leaves;
  for (AIArtHandle art : arts) FindSubTree(art, leaves);
  // When a group and its child are both listed, the child's leaves are found twice; the set keeps
  // a caller from transforming them twice.
  return ArtSet(leaves.begin(), leaves.end());
}

AIArtHandle GetTopObject(AILayerHandle layer) {
  AIArtHandle layerGroup = nullptr;
  if (sAIArt->GetFirstArtOfLayer(layer, &layerGroup) != kNoErr || layerGroup == nullptr) return nullptr;
  return FirstChild(layerGroup);
}

AIArtHandle GetBottomObject() {
  AIArtHandle layerGroup = nullptr;
  // The null layer asks for the current one.
  if (sAIArt->GetFirstArtOfLayer(nullptr, &layerGroup) != kNoErr || layerGroup == nullptr) return nullptr;
  AIArtHandle last = nullptr;
  return sAIArt->GetArtLastChild(layerGroup, &last) == kNoErr ? last : nullptr;
}

std::optional<bool> IsLayerGroup(AIArtHandle art) {
  bool layerGroup = false;
  // Kept apart from false so that callers choose: GetAllSelectedObjects counts an unknown object
  // as a layer group, FindFullySelected does not.
  if (sAIArt->IsArtLayerGroup(art, &layerGroup) != kNoErr) return std::nullopt;
  return layerGroup;
}

bool IsClippedGroup(AIArtHandle art) {
  int16_t type = kUnknownArt;
  bool clipped = false;
  return sAIArt->GetArtType(art, &type) == kNoErr && type == kGroupArt &&
         sAIGroup->GetGroupClipped(art, &clipped) == kNoErr && clipped;
}

bool IsArtOfType(AIArtHandle art, int16_t type) {
  int16_t actual = kUnknownArt;
  return sAIArt->GetArtType(art, &actual) == kNoErr && actual == type;
}

AIArtHandle ParentOf(AIArtHandle art) {
  AIArtHandle parent = nullptr;
  if (sAIArt->GetArtParent(art, &parent) != kNoErr) return nullptr;
  return parent;
}

bool IsLiveArt(AIArtHandle art) {
  bool valid = false;
  return sAIArt->ValidArt(art, true, &valid) == kNoErr && valid;
}

void UnlockArtTree(AIArtHandle art) {
  // kArtLocked is the mask and 0 the value, so the other attributes keep their state.
  for (AIArtHandle member : GetArtTree(art)) sAIArt->SetArtUserAttr(member, kArtLocked, 0);
}

void DisposeAll(const ArtList& arts) {
  for (AIArtHandle art : arts) sAIArt->DisposeArt(art);
}

void DisposeLiveArt(const ArtList& arts) {
  // Asked right before each disposal, since disposing a group takes its children with it and a
  // listed child may be gone by its turn.
  for (AIArtHandle art : arts)
    if (IsLiveArt(art)) sAIArt->DisposeArt(art);
}
