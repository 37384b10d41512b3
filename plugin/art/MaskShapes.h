// Plain shapes made from art, to serve as masks or container outlines: one united shape, and
// rectangles from bounds.
#pragma once

#include "ArtTrees.h"

// One shape made from the art by the host's unite; a path comes back as it is. Only the objects
// the unite added are looked at, so other art of the layer is never touched; on failure they are
// disposed and null comes back.
AIArtHandle UniteArt(AIArtHandle art);

// Disposes the group's children numbered first to last (from 0, both included); false, with
// nothing disposed, for a bad range or a failing walk.
bool DisposeArtRange(AIArtHandle group, int first, int last);

// A new rectangle path on top of the current layer: the art's visible bounds (flag true) or
// geometric bounds; null when they cannot be read.
AIArtHandle MakeBounds(AIArtHandle art, bool visibleBounds);
// The united geometric bounds of the objects (of the clipping path, for clip groups).
AIArtHandle MakeBounds(const ArtList& arts);
