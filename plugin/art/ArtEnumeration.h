// Enumeration of the current document's art.
#pragma once

#include <cstdint>
#include <vector>

#include "AITypes.h"

// 1: GetAllObjects walks layers and art trees live; anything else: it asks the matching-art
// query. A batch switches to the live walk once an item has changed the document's structure.
extern uint8_t gUseLiveArtTraversal;

struct EnumeratedArt {
  AIArtHandle art = nullptr;
  int16_t type = 0;
  bool layerGroup = false;
};

// Every art object of the current document whose type is known, layer groups included, in the
// enumeration's order (layers top first, each layer group followed by its content in pre-order).
std::vector<EnumeratedArt> EnumerateArt();

// The art of EnumerateArt, layer groups only when asked for.
std::vector<AIArtHandle> GetAllObjects(bool includeLayerGroups);

// The art of GetAllObjects(false) that lies in the tree of `top` (`top` included), in the same
// order, found without enumerating the rest of the document. A null `top`, or one that is not
// inside a layer of the current document, gives GetAllObjects(false) itself.
std::vector<AIArtHandle> GetAllObjectsWithin(AIArtHandle top);

// The innermost object whose tree holds every listed object's parent; null for an empty list,
// for an object without parent, or when the parents share no ancestor.
AIArtHandle CommonParent(const std::vector<AIArtHandle>& arts);

// The art above the layers: the parent of the first layer's layer group (this host's document
// root, which is no layer group and is not enumerated). Null without layers or on a host error.
AIArtHandle GetRootArt();
