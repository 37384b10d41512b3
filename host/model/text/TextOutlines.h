// Outlined text: the glyphs a text frame shows, as compound paths in a group.
#pragma once

#include "model/Document.h"

namespace host {

// A detached group of the frame's document holding one filled compound path per glyph the
// frame shows; nothing is recorded, since nothing attached changes until it is linked. Null
// when no glyph could be drawn.
ArtObject* MakeDetachedTextOutlines(const ArtObject& frame);

// The outlines placed directly above the frame; the frame stays. Null, with nothing made, when
// no glyph could be drawn or the group can't go there.
ArtObject* MakeTextOutlines(ArtObject& frame);

}  // namespace host
