// Geometry read back from art in tests: the paths of a tree flattened to polygons, their area,
// and whether they cover a point (non-zero winding).
#pragma once

#include <cmath>
#include <vector>

#include "AIArt.h"
#include "AIPath.h"
#include "art/ArtTrees.h"

namespace shape_geometry {

using Polygon = std::vector<AIRealPoint>;

// Bernstein form of the curve: t = 0 gives p0 and t = 1 gives p1; at t = 0.5 the four points weigh
// 1/8, 3/8, 3/8 and 1/8.
inline AIRealPoint Cubic(AIRealPoint p0, AIRealPoint c0, AIRealPoint c1, AIRealPoint p1, double t) {
  const double u = 1 - t;
  return {u * u * u * p0.h + 3 * u * u * t * c0.h + 3 * u * t * t * c1.h + t * t * t * p1.h,
          u * u * u * p0.v + 3 * u * u * t * c0.v + 3 * u * t * t * c1.v + t * t * t * p1.v};
}

// The modulo joins the last segment to the first, so an open path is read as closed too.
inline Polygon Flatten(AIArtHandle path) {
  int32_t count = 0;
  sAIPath->GetPathSegmentCount(path, &count);
  std::vector<AIPathSegment> segments(static_cast<size_t>(count));
  if (count > 0) sAIPath->GetPathSegments(path, 0, count, segments.data());
  Polygon polygon;
  for (size_t i = 0; i < segments.size(); ++i) {
    const AIPathSegment& from = segments[i];
    const AIPathSegment& to = segments[(i + 1) % segments.size()];
    // Steps run from 0 to 31/32. The end point is left out because the next segment begins with
    // it.
    for (int step = 0; step < 32; ++step) polygon.push_back(Cubic(from.p, from.out, to.in, to.p, step / 32.0));
  }
  return polygon;
}

// Groups and other kinds of art in the tree give no polygon of their own.
inline std::vector<Polygon> PolygonsOf(AIArtHandle art) {
  std::vector<Polygon> polygons;
  for (AIArtHandle member : GetArtTree(art)) {
    int16_t type = kUnknownArt;
    if (sAIArt->GetArtType(member, &type) == kNoErr && type == kPathArt) polygons.push_back(Flatten(member));
  }
  return polygons;
}

// Signed areas summed: holes wound against their outline subtract.
inline double Area(AIArtHandle art) {
  double twice = 0;
  for (const Polygon& polygon : PolygonsOf(art))
    for (size_t i = 0; i < polygon.size(); ++i) {
      const AIRealPoint& a = polygon[i];
      const AIRealPoint& b = polygon[(i + 1) % polygon.size()];
      twice += a.h * b.v - b.h * a.v;
    }
  // The absolute value is taken of the whole sum, so the outline's direction doesn't matter but a
  // hole's opposite sign does.
  return std::abs(twice / 2);
}

inline bool Covers(AIArtHandle art, AIRealPoint p) {
  int winding = 0;
  for (const Polygon& polygon : PolygonsOf(art))
    for (size_t i = 0; i < polygon.size(); ++i) {
      const AIRealPoint& a = polygon[i];
      const AIRealPoint& b = polygon[(i + 1) % polygon.size()];
      const double side = (b.h - a.h) * (p.v - a.v) - (p.h - a.h) * (b.v - a.v);
      // One end of the edge counts and the other doesn't, so a vertex level with the point isn't
      // counted twice. A positive side puts the point left of an upward edge.
      if (a.v <= p.v && b.v > p.v && side > 0) ++winding;
      if (a.v > p.v && b.v <= p.v && side < 0) --winding;
    }
  return winding != 0;
}

}  // namespace shape_geometry
