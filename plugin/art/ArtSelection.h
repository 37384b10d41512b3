// The selection: selected art as the host reports it, the topmost fully selected objects that
// tag requests work on, and selecting whole trees.
#pragma once

#include <unordered_set>

#include "ArtKeySet.h"
#include "ArtTrees.h"

// The fully selected objects in the host's order, layer groups only when asked for.
ArtList GetAllSelectedObjects(bool includeLayerGroups);

// The topmost fully selected objects: a group whose whole tree is selected stands for its tree.
// While a pattern is edited or art isolated, only what lies below the edited object counts.
ArtList GetTopFullySelectedObjects();

// Whether the object is fully selected; appends to `findings` the topmost fully selected objects
// below it when it is not (or when it is the top of the walk).
bool FindFullySelected(AIArtHandle art, const std::unordered_set<AIArtHandle>& selected, bool top, ArtList& findings);

// Selects the object and everything below it.
void SelectSubTree(AIArtHandle art);

// Whether the object's key is among the keys; an object without a key is in no set.
bool GetArtSelected(AIArtHandle art, const ArtKeySet& keys);
