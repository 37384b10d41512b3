// The objects whose colours a graphic-style edit changes.
#pragma once

#include "ArtTrees.h"

// A group that paints nothing of its own is recoloured through its children, each as its own
// answer says; an empty group, and any other object, is recoloured as a whole.
ArtSet FindArtToRecolor(AIArtHandle art);
// The union over the listed objects, in handle order.
ArtList FindArtToRecolor(const ArtList& arts);
