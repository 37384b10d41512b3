// Frame paths: the shapes of area text and text on a path. A frame path is a path object that
// its frame owns, detached like the art of a symbol's definition: part of the document, but
// invisible to every art query and outside the tree. Plug-ins reach it only to copy it.
#pragma once

#include "model/Document.h"

namespace host {

// Makes the detached path the text frame's frame path.
void SetFramePath(ArtObject& frame, ArtObject& path);

// Gives the text frame a new frame path of the shape (segments, closedness and paint). Made
// together with the frame, so nothing is recorded.
void GiveFramePath(ArtObject& frame, const PathContent& shape);

// Whether the object is the frame path of a text frame that sits in its document's tree.
bool IsFramePathOfLiveFrame(const ArtObject& art);

}  // namespace host
