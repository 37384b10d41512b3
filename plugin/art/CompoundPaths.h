// Compound paths made from art.
#pragma once

#include "ArtTrees.h"

// The objects that may be combined (ProcessArtForGrouping), made only of path types, their text
// outlined, moved into a new even-odd compound path directly above the first of them (a group
// goes in as its paths, which take its tags); it takes the appearance of the last object in the
// tree of the last one. Null when a step fails.
AIArtHandle MakeCompoundPathArt(const ArtList& arts);

// A group's children copied into a new compound path on top of the current layer (children that
// a compound path cannot hold are left out); a copy directly above a path or compound path; null
// for other art and on failure.
AIArtHandle CopyToCompoundPath(AIArtHandle art);
