// The values a tag search computes with: sets of art keys, and tokenSet, the value of one
// operand or sub-expression.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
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

// One value of the evaluation. `text` is an operand's token; what operators and functions compute
// carries none, so that a long search costs no copy of its sub-expressions per step. An invalid
// value makes the whole search find nothing. Moving leaves the source with an empty text and no
// keys.
struct tokenSet {
  std::u32string text;
  bool valid = false;
  ArtKeySet ids;

  tokenSet() = default;
  tokenSet(std::u32string text, bool valid, ArtKeySet ids = {})
      : text(std::move(text)), valid(valid), ids(std::move(ids)) {}
  tokenSet(const tokenSet&) = default;
  tokenSet& operator=(const tokenSet&) = default;
  tokenSet(tokenSet&& other) noexcept;
  tokenSet& operator=(tokenSet&& other) noexcept;
  ~tokenSet() = default;
};

// What an operator or function computes from its operands: valid when they all are, without text.
inline tokenSet DerivedFrom(const tokenSet& operand) { return tokenSet(U"", operand.valid); }
inline tokenSet DerivedFrom(const tokenSet& left, const tokenSet& right) {
  return tokenSet(U"", left.valid && right.valid);
}
