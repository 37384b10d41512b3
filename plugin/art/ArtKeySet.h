// Art keys and ordered sets of them: what tag searches compute with and what the art helpers
// select and order by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// ArtCRC of an art object: the CRC32 of its UUID text as a signed integer.
using ArtKey = int32_t;
// The key of every object without a UUID. Such objects cannot be told apart by key, so no search
// names them.
inline constexpr ArtKey kNoArtKey = 0;

// An ordered set of art keys, ascending as signed integers, each key once. Kept as a sorted
// vector: searches copy, merge and scan these sets far more often than they insert singly.
class ArtKeySet {
 public:
  ArtKeySet() = default;
  ArtKeySet(std::initializer_list<ArtKey> keys) : ArtKeySet(std::vector<ArtKey>(keys)) {}
  // Sorts the keys and drops repeats.
  explicit ArtKeySet(std::vector<ArtKey> keys);

  bool contains(ArtKey key) const;
  bool empty() const { return keys_.empty(); }
  size_t size() const { return keys_.size(); }
  std::vector<ArtKey>::const_iterator begin() const { return keys_.begin(); }
  std::vector<ArtKey>::const_iterator end() const { return keys_.end(); }

  friend bool operator==(const ArtKeySet&, const ArtKeySet&) = default;
  friend ArtKeySet Intersection(const ArtKeySet& left, const ArtKeySet& right);
  friend ArtKeySet Union(const ArtKeySet& left, const ArtKeySet& right);

 private:
  struct AlreadySorted {};
  ArtKeySet(AlreadySorted, std::vector<ArtKey> keys) : keys_(std::move(keys)) {}

  std::vector<ArtKey> keys_;
};
