// Gives the block of one matching-art result back to the host when the scope ends, on every
// path out.
#pragma once

#include "AITypes.h"

class MatchingArtStoreGuard {
 public:
  explicit MatchingArtStoreGuard(AIArtHandle** store) : store_(store) {}
  ~MatchingArtStoreGuard();
  MatchingArtStoreGuard(const MatchingArtStoreGuard&) = delete;
  MatchingArtStoreGuard& operator=(const MatchingArtStoreGuard&) = delete;

 private:
  AIArtHandle** store_;
};
