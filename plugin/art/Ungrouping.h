// Ungrouping: the group's children are copied to where the group was, then the group goes.
#pragma once

#include "ArtTrees.h"

// True when the group had a child and every child was copied out; only then is the group
// disposed. When a copy fails, the copies already made are disposed and the group stays.
bool UngroupArt(AIArtHandle group);
// Appends the copies, the first child's first (it ends on top).
bool UngroupArt(AIArtHandle group, ArtList& copies);
// The copy when the group had exactly one child, null otherwise.
bool UngroupArt(AIArtHandle group, AIArtHandle& copy);
