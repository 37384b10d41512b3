/*
 * Keeps art keys in a sorted vector without repeats, which the binary search and the linear set
 * operations depend on.
 */
#include "ArtKeySet.h"

#include <algorithm>
#include <iterator>
#include <utility>

ArtKeySet::ArtKeySet(std::vector<ArtKey> keys) : keys_(std::move(keys)) {
  // Must precede the next step, since unique drops only neighbouring repeats: 5, 2, 5 becomes 2,
  // 5, 5 and then 2, 5.
  if (!std::is_sorted(keys_.begin(), keys_.end())) std::sort(keys_.begin(), keys_.end());
  keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

bool ArtKeySet::contains(ArtKey key) const { return std::binary_search(keys_.begin(), keys_.end(), key); }

ArtKeySet Intersection(const ArtKeySet& left, const ArtKeySet& right) {
  std::vector<ArtKey> keys;
  std::set_intersection(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(keys));
  // Two sorted inputs without repeats give such a result, so sorting again is skipped.
  return ArtKeySet(ArtKeySet::AlreadySorted{}, std::move(keys));
}

ArtKeySet Union(const ArtKeySet& left, const ArtKeySet& right) {
  std::vector<ArtKey> keys;
  keys.reserve(left.size() + right.size());
  std::set_union(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(keys));
  return ArtKeySet(ArtKeySet::AlreadySorted{}, std::move(keys));
}
