/*
 * Computes the value of each operator as a set of art keys. Every operator starts from DerivedFrom
 * and fills in ids only while the result is valid. The tree operators turn one operand's keys into
 * per-node flags with MarkKeys, carry them down the tree in a single pre-order pass, and read the
 * outcome at the nodes that own the other operand's keys. The text operators scan the whole tag
 * index instead. Neither index is changed.
 */
#include "TagSearchOperators.h"

#include <string_view>

namespace {

// Per node, in one top-down pass: whether some proper ancestor is marked.
std::vector<uint8_t> BelowMarked(const ArtIndex& artIndex, const std::vector<uint8_t>& marked) {
  std::vector<uint8_t> below(artIndex.NodeCount(), 0);
  for (NodeId node : artIndex.Preorder()) {
    const NodeId parent = artIndex.Node(node).parent;
    // Relies on pre-order: the parent's own entry is already final here, so one step up covers the
    // whole chain. With A marked in A > B > c, B is set from the mark on A and c from the entry of
    // B, while A stays 0.
    if (parent != kNoNode) below[node] = marked[parent] || below[parent];
  }
  return below;
}

// Per node, in one top-down pass: its nearest marked proper ancestor, or kNoNode.
std::vector<NodeId> NearestMarkedAncestor(const ArtIndex& artIndex, const std::vector<uint8_t>& marked) {
  std::vector<NodeId> nearest(artIndex.NodeCount(), kNoNode);
  for (NodeId node : artIndex.Preorder()) {
    const NodeId parent = artIndex.Node(node).parent;
    if (parent != kNoNode) nearest[node] = marked[parent] ? parent : nearest[parent];
  }
  return nearest;
}

// Gives kNoArtKey both for a root and for a parent without a key, so callers must rule that value
// out before comparing parents.
ArtKey ParentKey(const ArtIndex& artIndex, NodeId node) {
  const NodeId parent = artIndex.Node(node).parent;
  return parent == kNoNode ? kNoArtKey : artIndex.Node(parent).key;
}

template <typename Matches>
ArtKeySet KeysOfTagsWhere(const TagIndex& tagIndex, Matches matches) {
  std::vector<ArtKey> keys;
  for (const auto& [tag, tagKeys] : tagIndex) {
    // A key carried under several matching tags is appended once per tag, and keys ascend only
    // within one tag; the set built below has to cope with both.
    if (matches(std::u32string_view(tag))) keys.insert(keys.end(), tagKeys.begin(), tagKeys.end());
  }
  return ArtKeySet(std::move(keys));
}

}  // namespace

tokenSet ProcessAndToken(const tokenSet& left, const tokenSet& right) {
  tokenSet result = DerivedFrom(left, right);
  if (result.valid) result.ids = Intersection(left.ids, right.ids);
  return result;
}

tokenSet ProcessOrToken(const tokenSet& left, const tokenSet& right) {
  tokenSet result = DerivedFrom(left, right);
  if (result.valid) result.ids = Union(left.ids, right.ids);
  return result;
}

tokenSet ProcessChildWithParentToken(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(left, right);
  if (!result.valid || left.ids.empty() || right.ids.empty()) return result;
  const std::vector<uint8_t> inside = BelowMarked(artIndex, artIndex.MarkKeys(left.ids));
  std::vector<ArtKey> keys;
  for (NodeId member : artIndex.Owners(right.ids)) {
    if (inside[member]) keys.push_back(artIndex.Node(member).key);
  }
  result.ids = ArtKeySet(std::move(keys));
  return result;
}

tokenSet ProcessParentWithChildToken(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(left, right);
  if (!result.valid || left.ids.empty() || right.ids.empty()) return result;
  const std::vector<NodeId> nearest = NearestMarkedAncestor(artIndex, artIndex.MarkKeys(left.ids));
  std::vector<ArtKey> keys;
  for (NodeId member : artIndex.Owners(right.ids)) {
    // Members inside the same group push its key repeatedly. With A and B in left and A > B > c,
    // member c yields B and not A.
    if (nearest[member] != kNoNode) keys.push_back(artIndex.Node(nearest[member]).key);
  }
  result.ids = ArtKeySet(std::move(keys));
  return result;
}

tokenSet ProcessSiblingsToken(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(left, right);
  if (!result.valid || left.ids.empty() || right.ids.empty()) return result;
  std::vector<ArtKey> parentKeys;
  for (NodeId member : artIndex.Owners(right.ids)) parentKeys.push_back(ParentKey(artIndex, member));
  const ArtKeySet parents(std::move(parentKeys));
  std::vector<ArtKey> keys;
  for (NodeId member : artIndex.Owners(left.ids)) {
    const ArtKey parentKey = ParentKey(artIndex, member);
    // Without the kNoArtKey test, unrelated top-level objects would count as siblings. A member
    // present in both operands matches itself.
    if (parentKey != kNoArtKey && parents.contains(parentKey)) keys.push_back(artIndex.Node(member).key);
  }
  result.ids = ArtKeySet(std::move(keys));
  return result;
}

tokenSet ProcessInvToken(const tokenSet& operand, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(operand);
  if (!result.valid) return result;
  const std::vector<uint8_t> marked = artIndex.MarkKeys(operand.ids);
  const std::vector<uint8_t> inside = BelowMarked(artIndex, marked);
  std::vector<ArtKey> keys;
  for (const auto& [key, node] : artIndex.Entries()) {
    // Enclosing groups of a member stay in the result: for G holding a and b, inverting a keeps G
    // and b. An empty operand yields every indexed key.
    if (!marked[node] && !inside[node]) keys.push_back(key);
  }
  result.ids = ArtKeySet(std::move(keys));
  return result;
}

tokenSet ProcessStartToken(const tokenSet& operand, const TagIndex& tagIndex) {
  tokenSet result = DerivedFrom(operand);
  // The match compares code points exactly, so case matters, and an empty text matches every tag.
  if (result.valid)
    result.ids = KeysOfTagsWhere(tagIndex, [&](std::u32string_view tag) { return tag.starts_with(operand.text); });
  return result;
}

tokenSet ProcessEndToken(const tokenSet& operand, const TagIndex& tagIndex) {
  tokenSet result = DerivedFrom(operand);
  if (result.valid)
    result.ids = KeysOfTagsWhere(tagIndex, [&](std::u32string_view tag) { return tag.ends_with(operand.text); });
  return result;
}
