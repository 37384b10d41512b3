// Area text made inside a path, optionally continuing a thread of frames.
#pragma once

#include "model/Document.h"

namespace host {

// A new area-text frame at the paint order whose frame path is a copy of the path and whose area
// is the path's geometric bounds (the stand-in's area text flows in rectangles); with `previous`
// it continues that frame's thread.
// kBadParameterErr for a path without bounds or a thread that cannot continue into the frame.
AIErr NewAreaTextInPath(ArtObject& path, int16_t paintOrder, ArtObject* prep, ArtObject* previous, ArtObject** made);

}  // namespace host
