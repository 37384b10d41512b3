// Clip groups made from found art or a whole layer, with the clipping object prepared by options.
#pragma once

#include "AITypes.h"
#include "ArtTrees.h"
#include "PlaceOptions.h"

struct ClipGroupMakingOptions {
  bool fitContent = false;      // content fitted into the clipping object's bounds first
  bool keepBackground = false;  // false: the clipping object's tree paints nothing
  bool compoundPath = false;    // the clipping object made a compound path first
  bool unite = false;           // united, then made a compound path
};
static_assert(sizeof(ClipGroupMakingOptions) == 4);

// The object to clip with after the options, possibly a new one; null on failure or when it is
// not made only of path types.
AIArtHandle ApplyClipObjectOptions(AIArtHandle clip, const ClipGroupMakingOptions& options);

// A new clip group directly above the clipping object (or the first in enumeration order) holding
// it on top of the content; null when the objects may not be combined or a step fails.
AIArtHandle MakeClipGroupArt(ArtList arts, AIArtHandle clip, ai::PlaceMethod method, ai::PlaceAlignment alignment,
                             ClipGroupMakingOptions options);

// Makes the layer's content group a clip group, clipped by the given object or its topmost one.
AIArtHandle MakeLayerClipGroupArt(AILayerHandle layer, AIArtHandle clip, ai::PlaceMethod method,
                                  ai::PlaceAlignment alignment, ClipGroupMakingOptions options);
AIArtHandle MakeLayerClipGroupArt(AILayerHandle layer);

// One unpainted compound path united from the paths and compound paths of the list; null when
// there are none or a step fails.
AIArtHandle ArtToClippingPath(const ArtList& arts);
