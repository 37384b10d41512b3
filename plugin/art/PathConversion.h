// Copies of art in which clip groups and objects that are not paths are replaced by paths, for
// use as masks and container outlines.
#pragma once

#include "ArtTrees.h"

// Replaces the object by a converted copy (clip groups released, area text and text on a path
// replaced by copies of their frame paths, placed, raster and symbol art by rectangles of their
// bounds) and points the handle at it. The caller's object is disposed only once its
// replacement stands; false, with nothing changed, when there is none.
bool ConvertToPath(AIArtHandle& art);

// A new group on top of the current layer holding converted, unlocked copies of the objects, the
// first listed at the bottom; null, with no group made, for an empty list or when nothing was
// copied.
AIArtHandle CopyToGroup(const ArtList& arts);
