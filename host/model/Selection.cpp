/*
 * Answers selection queries by deriving each object's state from its subtree, and writes the
 * stored flags. DeriveSelection leaves its result in the objects' scratch bytes, which
 * DerivedAttributes and Matches then read, so a query has to derive over the subtree before it
 * reads. The setters change stored flags only and leave the scratch bytes stale.
 */
#include "Selection.h"

#include "Edit.h"
#include "Tree.h"

namespace host {
namespace {

enum Derived : uint8_t { kAnySelected = 1, kAllSelected = 2 };

// Fills the scratch byte of every object of the subtree, children before parents.
void DeriveSelection(ArtObject& top) {
  // Post-order means that the children's bytes are already fresh when their parent combines them.
  for (ArtObject* node = FirstInPostOrder(&top); node != nullptr; node = NextInPostOrder(node, &top)) {
    bool own = (node->flags & kArtSelected) != 0;
    if (node->firstChild == nullptr) {
      node->scratch = own ? kAnySelected | kAllSelected : 0;
      continue;
    }
    // A parent's own flag counts towards any but not towards all. A group with one of its two
    // paths selected gets kAnySelected alone.
    bool any = own, all = true;
    for (const ArtObject* child = node->firstChild; child != nullptr; child = child->next) {
      any = any || (child->scratch & kAnySelected);
      all = all && (child->scratch & kAllSelected);
    }
    node->scratch = (any ? kAnySelected : 0) | (all ? kAllSelected : 0);
  }
}

uint32_t DerivedAttributes(const ArtObject& art) {
  uint32_t attributes = art.flags & ~kArtSelected;
  if (art.scratch & kAnySelected) attributes |= kArtSelected;
  if (art.scratch & kAllSelected) attributes |= kArtFullySelected;
  return attributes;
}

bool Matches(const ArtObject& art, const MatchSpec& spec) {
  bool typeMatches = spec.type == -1 || spec.type == static_cast<int16_t>(art.kind);
  // A value bit outside the mask can never match, because the left side has that bit cleared.
  return typeMatches && (DerivedAttributes(art) & spec.mask) == spec.value;
}

void SetOwnFlags(ArtObject& art, uint32_t mask, uint32_t value) { SetFlags(art, (art.flags & ~mask) | (value & mask)); }

}  // namespace

uint32_t UserAttributes(const ArtObject& art) {
  // Only the scratch bytes are written through the cast; the flags stay as they are.
  DeriveSelection(const_cast<ArtObject&>(art));
  return DerivedAttributes(art);
}

void SetUserAttributes(ArtObject& art, uint32_t mask, uint32_t value) {
  // Bits outside kStoredFlags are dropped here, so a request for them changes nothing.
  mask &= kStoredFlags;
  SetOwnFlags(art, mask, value);
  if (!(mask & kArtSelected)) return;
  // Only the selected bit spreads downwards; the other flags stay with the object itself.
  for (ArtObject* node = art.firstChild; node != nullptr; node = NextInPreOrder(node, &art))
    SetOwnFlags(*node, kArtSelected, value);
}

void DeselectAll(DocumentObject& document) {
  ArtObject& root = document.Root();
  for (ArtObject* node = &root; node != nullptr; node = NextInPreOrder(node, &root))
    SetOwnFlags(*node, kArtSelected, 0);
}

std::vector<const ArtObject*> SelectedByOwnFlag(const DocumentObject& document) {
  std::vector<const ArtObject*> selected;
  const ArtObject& root = document.Root();
  for (const ArtObject* art = &root; art != nullptr; art = NextInPreOrder(art, &root))
    if (art->flags & kArtSelected) selected.push_back(art);
  return selected;
}

std::vector<ArtObject*> MatchingArt(ArtObject& top, bool includeTop, const std::vector<MatchSpec>& specs) {
  DeriveSelection(top);
  std::vector<ArtObject*> found;
  ArtObject* first = includeTop ? &top : top.firstChild;
  for (ArtObject* node = first; node != nullptr; node = NextInPreOrder(node, &top)) {
    for (const MatchSpec& spec : specs) {
      if (!Matches(*node, spec)) continue;
      // One match is enough: going on would add an object twice when two specifications fit it.
      found.push_back(node);
      break;
    }
  }
  return found;
}

}  // namespace host
