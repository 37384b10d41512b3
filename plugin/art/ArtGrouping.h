// Which objects may be combined, and in what order; grouping them; and small queries over groups.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ArtTrees.h"

using ArtTypeList = std::vector<int16_t>;

// Group, path, compound path, text frame: what compound paths and clipping objects accept.
inline const ArtTypeList kPathTypes{1, 2, 3, 12};

// The listed objects in enumeration order, each once, when they share one parent (or all sit
// directly in layers); the empty list otherwise. Fewer than two objects come back unchanged.
ArtList ProcessArtForGrouping(const ArtList& arts);

// A new group directly above the first processed object holding them in enumeration order;
// null when fewer than two objects may be combined.
AIArtHandle GroupArt(const ArtList& arts);

// Groups the list as given (no checks): null when empty, the object itself when alone.
AIArtHandle SimpleGroupArt(const ArtList& arts);

// The direct children in child order; nullopt when a host call fails.
std::optional<ArtList> ReadGroupChildren(AIArtHandle group);

// The direct children; a failing walk ends the list with what was collected.
ArtList GetGroupObjects(AIArtHandle group);

// The number of direct children; 0 on any host error.
int GetGroupSize(AIArtHandle group);

// True when every object of the art's tree has one of the types.
bool MadeFromArtOfType(AIArtHandle art, const ArtTypeList& types);

ArtList FilterArtByType(const ArtList& arts, const ArtTypeList& types);

// The objects whose geometric bounds lie inside the rectangle, in list order.
ArtList GetObjectsFullyInsideRect(const ArtList& arts, const AIDoubleRect& rect);

// The first listed object above which a compound path (or the given art) may be placed.
AIArtHandle FindInsertionPoint(const ArtList& arts);
AIArtHandle FindInsertionPoint(AIArtHandle art, const ArtList& arts);
