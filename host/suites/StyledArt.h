// The art as its appearance draws it (host side of the art style suite's GetStyledArt).
#pragma once

#include "AIArtStyle.h"
#include "model/Document.h"

namespace host {

// Art whose appearance adds nothing the stand-in draws as art (every kind but text: effects are
// not drawn) is its own styled art. A text frame's is the detached outline of its glyphs
// (model/text/TextOutlines.h), made anew for each call and remembered with the frame.
AIErr GetStyledArt(AIArtHandle art, AIArtHandle* styledArt);

// The object behind the handle when it is live or belongs to (is or lies inside) styled art
// handed out for an object; null otherwise.
ArtObject* LiveOrStyledArt(AIArtHandle art);

// The object whose styled art holds the art, while it is live; null for art of no styled art.
ArtObject* StyledArtSource(const ArtObject& art);

// Puts a copy of the styled art in the place of the object it was made for, which is disposed.
AIErr ReplaceWithStyledArt(const ArtObject& styled, ArtObject& source);

}  // namespace host
