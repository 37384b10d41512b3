// Making clip groups (a clipping object on top, marked as the mask, over content) and taking them
// apart again.
#pragma once

#include "ArtTrees.h"

// A new clipped group directly above the clipping object holding the clipping object on top of
// the content; null at any failure.
AIArtHandle CreateClipGroup(AIArtHandle content, AIArtHandle clip);

// Disposes the marked child of a clip group: three or more children leave the group unclipped
// and return it; two leave a copy of the remaining child where the group was. Art that is not a
// group comes back as it is; null on failure.
AIArtHandle RemoveClippingMask(AIArtHandle art);

// Frees a one-child container of embedded content from its clip groups; null on failure.
AIArtHandle RemovePDFClipping(AIArtHandle art);
