// The distribute item: one object's extent and anchor along one axis, kept up to date as the
// object moves along that axis.
#pragma once

#include <string>

#include "AITypes.h"

struct ArtWithSegment {
  // From the object's own bounds (GetArtVectorBounds of the object alone); the anchor is the named
  // point in the mode "move", so unknown names give the top left corner.
  ArtWithSegment(AIArtHandle art, bool horizontal, const std::string& anchorName, const AIDoubleRect& bounds);

  // Moves the object by d along the axis, with everything below it.
  void Translate(double d, bool horizontal);

  AIArtHandle art = nullptr;
  double start = 0;   // left, or bottom
  double end = 0;     // right, or top
  double anchor = 0;  // the anchor point's coordinate on the axis
};

// Orders items by anchor; equal anchors (and NaN) are not ordered.
bool CompareArtWithSegment(ArtWithSegment a, ArtWithSegment b);
