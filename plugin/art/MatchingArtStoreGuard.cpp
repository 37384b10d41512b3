/*
 * Looks at the pointer when the scope ends, after the query filled it.
 */
#include "MatchingArtStoreGuard.h"

#include "AIMdMemory.h"

MatchingArtStoreGuard::~MatchingArtStoreGuard() {
  if (sAIMdMemory != nullptr && *store_ != nullptr) sAIMdMemory->DisposeBlock(*store_);
  *store_ = nullptr;
}
