/*
 * Runs a multi-step change between two readings of a refusal counter and reverts it when the
 * counter has moved.
 */
#include "WholeChange.h"

#include "AIArt.h"
#include "model/Nesting.h"
#include "runtime/Application.h"

namespace host {

AIErr WholeOrNothing(const std::function<AIErr()>& change) {
  const uint64_t start = App().documents.Undo().Mark();
  const uint64_t refusedBefore = NestingRefusals();
  const AIErr err = change();
  // Other errors pass through without a revert; a refusal counts even when the change answered
  // kNoErr.
  if (NestingRefusals() == refusedBefore) return err;
  for (const auto& document : App().documents.All()) document->history.RevertSince(start);
  return kArtTooDeepErr;
}

}  // namespace host
