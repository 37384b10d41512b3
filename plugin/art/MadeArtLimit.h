// Art a request makes, held to the geometry limit once it is made. Sources within the limit can
// still make art beyond it: outlines reach as far as their text's glyphs, an expanded stroke half
// its width beyond its path. So a request that makes art notes what the document holds before it
// starts and, once it has made its art, refuses what it added beyond the limit; the request's
// guard then takes the whole request back.
#pragma once

#include <functional>
#include <optional>

#include "ArtTrees.h"

class MadeArtLimit {
 public:
  // Notes every object the current document holds now.
  MadeArtLimit();
  // Throws GeometryOutOfRange when an object the current document has gained since lies beyond
  // the limit (ReadLimitBounds; groups and compound paths reach only as far as their members) or
  // paints a stroke wider than it. Else the objects it gained, in enumeration order (FindAddedArt).
  ArtList Require() const;

 private:
  ArtList before_;
};

// Runs `make`, which makes the request's art, and holds what it made to the limit: the objects the
// document gained (MadeArtLimit::Require), or nullopt when what it made, or a step of making it,
// would lie beyond the limit; the whole request is then taken back (TakeBackGeometryRefusal).
std::optional<ArtList> MakeWithinLimit(const std::function<void()>& make);
