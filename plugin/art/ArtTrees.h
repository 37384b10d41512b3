// Walks of art trees: whole trees, leaves, groups, the childless objects a transform moves, and
// the objects at the top and bottom of layers.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "AITypes.h"

using ArtList = std::vector<AIArtHandle>;
using ArtSet = std::set<AIArtHandle>;  // handle order, no document order

// The object and everything below it, in the host's order; empty when the query fails.
ArtList GetObjectsTree(AIArtHandle art);
ArtList GetArtTree(AIArtHandle art);
// Everything below the listed objects, without the listed objects themselves.
ArtSet GetArtTree(const ArtList& arts);
// The objects of the listed objects' trees that are not groups, each once, in handle order.
ArtList FindLeaves(const ArtList& arts);
// The groups of the object's tree, in the host's order.
ArtList FindGroups(AIArtHandle art);

// Appends the childless objects of the tree in pre-order: an envelope gives its contents object
// alone, an intertwined object comes before its leaves.
void GetSubTree(AIArtHandle art, ArtList& leaves);
// As GetSubTree, but nothing for a member of a compound path (the compound path moves as one).
void FindSubTree(AIArtHandle art, ArtList& leaves);
ArtSet FindSubTree(const ArtList& arts);

// The object's parent; null for an object without one and on a host error.
AIArtHandle ParentOf(AIArtHandle art);

// Whether the object is a layer's group; nullopt when the host can't tell.
std::optional<bool> IsLayerGroup(AIArtHandle art);
// A group that clips its contents; false when the host can't tell.
bool IsClippedGroup(AIArtHandle art);
// Whether the host reports the object's type as the given one; false when it can't tell.
bool IsArtOfType(AIArtHandle art, int16_t type);
// Whether the handle still names an object of an open document (one disposed earlier does not).
bool IsLiveArt(AIArtHandle art);
// Clears the locked flag of the object and of everything below it. For the plug-in's own copies,
// which take the lock of what they copy and which the host would not let it change or dispose of.
void UnlockArtTree(AIArtHandle art);
// Disposes every listed object; one the host refuses is passed over.
void DisposeAll(const ArtList& arts);
// Disposes those of the objects that still stand (a host operation may have used some up).
void DisposeLiveArt(const ArtList& arts);

// The topmost object of a layer; null when it has none.
AIArtHandle GetTopObject(AILayerHandle layer);
// The bottom object of the current layer; null when it has none.
AIArtHandle GetBottomObject();
