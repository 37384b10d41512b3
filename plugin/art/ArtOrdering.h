// Lists of art put in document order, and lists thinned to their topmost members.
#pragma once

#include <map>
#include <set>

#include "ArtKeySet.h"
#include "ArtTrees.h"

// The listed objects in the order of GetAllObjects without layer groups (reversed on request);
// objects that enumeration does not list are dropped, repeats collapse.
ArtList SortArtByPaintOrder(const ArtList& arts, bool reverse);

// The listed objects, each once, in the order SortArtByPaintOrder gives them; those it drops follow
// in list order. Walking a large document in this order reads its memory in sequence.
ArtList PaintOrderFirst(const ArtList& arts);

// Each listed object's place, from 0, among the listed objects taken in document order (layer
// groups included in that order).
std::map<AIArtHandle, int> ArtOrderNumbers(const ArtList& arts);

// The keys of the listed objects that have no ancestor among the listed objects.
std::set<ArtKey> RemoveLeaves(const ArtList& arts);
// The listed objects that have no ancestor among the listed objects, in list order.
ArtList RemoveLeaves2(const ArtList& arts);
