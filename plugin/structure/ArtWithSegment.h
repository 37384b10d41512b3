// The distribute item: one object's extent and anchor along one axis, kept up to date as the
// object moves along that axis.
#pragma once

#include <string>

#include "AITypes.h"

struct ArtWithSegment {
  // Measures the object alone; `measured` tells whether it could be.
  ArtWithSegment(AIArtHandle art, bool horizontal, const std::string& anchorName, bool& measured, bool previewBounds,
                 bool clippingBounds);
  // From bounds measured before (as the constructor above measures them).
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
