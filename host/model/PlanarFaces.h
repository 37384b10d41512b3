// Areas cut into connected pieces: the faces of their planar arrangement, and parts of one group
// (one paint) merged. Sources are listed front-most first; a piece names the source whose paint
// it takes.
#pragma once

#include <cstddef>

#include "PathBooleans.h"

namespace host {

// A connected piece of area, an outline with its holes, and the index of its source.
struct Face {
  Polygons area;
  size_t source = 0;
};

// Every region bounded by the areas' edges and covered by at least one of them, with the
// front-most covering area as its source; faces come in the order of their sources.
std::vector<Face> DivideIntoFaces(const std::vector<Polygons>& areas);

// The parts of each group united and split into connected faces, each taking the front-most part
// it holds as its source. groups[i] is the index of the front-most part of part i's group (i
// itself for that part); groups come in the order of their front-most parts.
std::vector<Face> MergeByGroup(const std::vector<Polygons>& parts, const std::vector<size_t>& groups);

}  // namespace host
