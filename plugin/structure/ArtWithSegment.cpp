/*
 * Reduces an object to three coordinates on one axis, so that objects can be sorted and spaced
 * without measuring them again.
 */
#include "ArtWithSegment.h"

#include "art/AnchorPoints.h"
#include "art/ArtTransforms.h"

ArtWithSegment::ArtWithSegment(AIArtHandle art, bool horizontal, const std::string& anchorName,
                               const AIDoubleRect& bounds)
    : art(art) {
  const AIRealPoint point = GetFixedPoint(bounds, anchorName, kMoveMode);
  start = horizontal ? bounds.left : bounds.bottom;
  end = horizontal ? bounds.right : bounds.top;
  anchor = horizontal ? point.h : point.v;
}

// The axis must be the one given to the constructor; otherwise the art moves along one axis while
// the stored coordinates follow the other.
void ArtWithSegment::Translate(double d, bool horizontal) {
  MoveWithSubTree(art, horizontal ? d : 0, horizontal ? 0 : d);
  start += d;
  end += d;
  anchor += d;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): items are small plain values
bool CompareArtWithSegment(ArtWithSegment a, ArtWithSegment b) { return a.anchor < b.anchor; }
