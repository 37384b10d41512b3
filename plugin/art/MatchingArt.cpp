/*
 * Runs one host query over the document or a tree and copies the handles into a vector before the
 * guard's destructor hands the host's block back.
 */
#include "MatchingArt.h"

#include "MatchingArtStoreGuard.h"

std::vector<AIArtHandle> QueryMatchingArt(const AIMatchingArtSpec& spec, AIArtHandle within) {
  AIArtHandle* store = nullptr;
  MatchingArtStoreGuard guard(&store);
  int32_t count = 0;
  const AIErr error = within == nullptr ? sAIMatchingArt->GetMatchingArt(&spec, 1, &store, &count)
                                        : sAIMatchingArt->GetMatchingArtFromArt(within, &spec, 1, &store, &count);
  if (error != kNoErr || count < 1 || store == nullptr) return {};
  return std::vector<AIArtHandle>(store, store + count);
}
