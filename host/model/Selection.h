// Selection and user attributes. Each object stores its own selected flag; the queries derive
// the rest from the subtree: an object counts as selected when it or anything below it is
// selected (so the groups and layer groups around selected art are selected too), and as fully
// selected when its whole subtree is: every child fully selected, or, for an object without
// children, its own flag.
#pragma once

#include <cstdint>
#include <vector>

#include "Document.h"

namespace host {

// The stored flags with selected and fully selected derived. O(size of the subtree).
uint32_t UserAttributes(const ArtObject& art);
// Sets the stored flags under the mask. Selecting or deselecting an object does the same to
// everything below it.
void SetUserAttributes(ArtObject& art, uint32_t mask, uint32_t value);
void DeselectAll(DocumentObject& document);
// The attached objects whose own selected flag is set, in document order. O(objects).
std::vector<const ArtObject*> SelectedByOwnFlag(const DocumentObject& document);

// The host's matching-art specification: an art type (-1 any) and attribute bits under a mask.
struct MatchSpec {
  int16_t type = -1;
  uint32_t mask = 0;
  uint32_t value = 0;
};

// The objects of the subtree of `top` that meet any of the specifications, in walk order: each
// object before its children, children front-most first. `top` itself only when includeTop.
// One pass to derive the selection, one to collect: O(size of the subtree).
std::vector<ArtObject*> MatchingArt(ArtObject& top, bool includeTop, const std::vector<MatchSpec>& specs);

}  // namespace host
