// The value a tag search computes with: tokenSet, the value of one operand or sub-expression.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtKeySet.h"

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
