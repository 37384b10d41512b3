// The host nests art, and what dictionaries hold, only so deep, and refuses a change that would
// nest deeper with kArtTooDeepErr (AIArt.h). A request is then refused whole: nothing it changed
// stays, and it answers kArtNestedTooDeep.
#pragma once

#include "AIArt.h"
#include "RequestRefusal.h"

inline constexpr const char* kArtNestedTooDeep = "Art nested too deep";

class ArtNestedTooDeep : public RequestRefusal {
 public:
  ArtNestedTooDeep() : RequestRefusal(kArtNestedTooDeep) {}
};

// The host's answer to a call that may nest art deeper; throws ArtNestedTooDeep when it refused
// to.
inline AIErr RefuseTooDeep(AIErr err) {
  if (err == kArtTooDeepErr) throw ArtNestedTooDeep();
  return err;
}
