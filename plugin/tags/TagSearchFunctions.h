// The sixteen functions of the tag-search language: moves from a set of art to related art
// (parent, siblings, children, ancestors, descendants, leaves), picks by place among siblings
// or in document order, and picks children by an an+b position formula.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "TagSearchIndex.h"
#include "TagSearchValues.h"

tokenSet ProcessParent(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessSiblingBefore(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessSiblingAfter(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessChildren(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessFirstChild(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessLastChild(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessNthChild(const tokenSet& x, const tokenSet& formula, const ArtIndex& artIndex);
tokenSet ProcessAncestors(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessDescendants(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessLeaves(const tokenSet& x, const ArtIndex& artIndex);
// `first` true: the members without an earlier sibling in x; false: without a later one.
tokenSet ProcessFirstOfType(const tokenSet& x, const ArtIndex& artIndex, bool first);
tokenSet ProcessLastOfType(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessNthOfType(const tokenSet& x, const tokenSet& formula, const ArtIndex& artIndex);
// The global functions count in document order, which the index captured with the search.
tokenSet ProcessGlobalFirstOfType(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessGlobalLastOfType(const tokenSet& x, const ArtIndex& artIndex);
tokenSet ProcessGlobalNthOfType(const tokenSet& x, const tokenSet& formula, const ArtIndex& artIndex);

// The children lists of the indexed members of x that have children, in ascending key order.
std::vector<std::span<const NodeId>> GetChildArt(const tokenSet& x, const ArtIndex& artIndex);

// Reads a position formula an+b ("2n+1", "n", "-n+3", "3"). On failure a and b keep what was
// read before it.
bool NthStringToNum(const std::u32string& text, int32_t& a, int32_t& b);
// One signed part of a formula: only "+-0123456789" allowed, and a sign at the start stands alone
// or before a digit; reads a leading signed number, clamped to the 32-bit range, 0 when there is
// none.
bool StringToNum(const std::string& text, int32_t& value);
