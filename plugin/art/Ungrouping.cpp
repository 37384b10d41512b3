/*
 * Copies a group's children out above it and then disposes the group, as one step that either
 * completes or is undone. The other two overloads rest on the one that collects the copies.
 */
#include "Ungrouping.h"

#include "AIArt.h"
#include "ArtGrouping.h"

namespace {

// Each copy goes directly above the group, below the copies before it: child order is kept.
bool CopyChildrenAbove(AIArtHandle group, ArtList& copies) {
  const std::optional<ArtList> children = ReadGroupChildren(group);
  if (!children) return false;
  for (AIArtHandle child : *children) {
    AIArtHandle copy = nullptr;
    if (sAIArt->DuplicateArt(child, kPlaceAbove, group, &copy) != kNoErr || copy == nullptr) return false;
    copies.push_back(copy);
  }
  return true;
}

}  // namespace

bool UngroupArt(AIArtHandle group, ArtList& copies) {
  AIArtHandle first = nullptr;
  if (sAIArt->GetArtFirstChild(group, &first) != kNoErr || first == nullptr) return false;
  ArtList made;
  // The group goes only after every copy exists; if it can't be disposed, the copies are removed
  // so no child is doubled.
  if (!CopyChildrenAbove(group, made) || sAIArt->DisposeArt(group) != kNoErr) {
    DisposeAll(made);
    return false;
  }
  // The caller's list grows only on success.
  copies.insert(copies.end(), made.begin(), made.end());
  return true;
}

bool UngroupArt(AIArtHandle group) {
  ArtList copies;
  return UngroupArt(group, copies);
}

bool UngroupArt(AIArtHandle group, AIArtHandle& copy) {
  ArtList copies;
  copy = nullptr;
  if (!UngroupArt(group, copies)) return false;
  if (copies.size() == 1) copy = copies.front();
  return true;
}
