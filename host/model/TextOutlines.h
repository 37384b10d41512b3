// Outlined text: the glyphs a text frame shows, as compound paths in a group.
#pragma once

#include "Document.h"

namespace host {

// A group directly above the frame holding one filled compound path per glyph the frame shows;
// the frame stays. Null, with nothing made, when no glyph could be drawn.
ArtObject* MakeTextOutlines(ArtObject& frame);

}  // namespace host
