// The art sets the art-set suite hands out, for the suites that take them.
#pragma once

#include <unordered_set>
#include <vector>

#include "AIArtSet.h"
#include "model/Document.h"

struct AIArtSetOpaque {};

namespace host {

// A set keeps the handles it was given: it may outlive their document, and only a handle tells
// its art from a newer object in the same memory.
struct ArtSetObject : AIArtSetOpaque {
  std::vector<AIArtHandle> arts;         // in the order added
  std::unordered_set<AIArtHandle> held;  // the same art, to refuse a second add at once
};

// The set behind a handle while it is live, else null.
ArtSetObject* LiveArtSet(AIArtSet artSet);
// The set's art that is still live, in document order.
std::vector<ArtObject*> LiveArtOfSet(const ArtSetObject& set, DocumentObject& document);

}  // namespace host
