// The edges of the faces of a planar arrangement (PlanarFaces.h) as open lines, every edge once.
#pragma once

#include "PlanarFaces.h"

namespace host {

// Consecutive edges of one face contour, open, with the face's source.
struct EdgeRun {
  Polygon points;
  size_t source = 0;
};

// Each face's contours cut into the runs of edges no earlier face has made: an edge two faces
// share goes with the one listed first. An edge is split where a corner of another face lies on
// it, so that shared stretches match even when only one side has a corner there.
std::vector<EdgeRun> EdgesOf(const std::vector<Face>& faces);

}  // namespace host
