#include "PlanarFaces.h"

namespace host {
namespace {

// Each face cut into what the cutter leaves of it and what it covers of it.
std::vector<Face> SplitBy(const std::vector<Face>& faces, const Polygons& cutter) {
  std::vector<Face> split;
  for (const Face& face : faces)
    for (BooleanOp op : {BooleanOp::Subtract, BooleanOp::Intersect}) {
      Polygons part = Combine({face.area, cutter}, op);
      if (!part.empty()) split.push_back({std::move(part), face.source});
    }
  return split;
}

std::vector<Face> SplitIntoConnectedParts(const std::vector<Face>& faces) {
  std::vector<Face> parts;
  for (const Face& face : faces)
    for (Polygons& part : ConnectedParts(face.area)) parts.push_back({std::move(part), face.source});
  return parts;
}

std::vector<size_t> MembersOf(const std::vector<size_t>& groups, size_t front) {
  std::vector<size_t> members;
  for (size_t i = front; i < groups.size(); ++i)
    if (groups[i] == front) members.push_back(i);
  return members;
}

// The front-most member whose part overlaps the piece.
size_t FrontMostIn(const Polygons& piece, const std::vector<Polygons>& parts, const std::vector<size_t>& members) {
  for (size_t member : members)
    if (!Combine({piece, parts[member]}, BooleanOp::Intersect).empty()) return member;
  return members.front();
}

}  // namespace

// Front to back: every earlier face is cut by the next area, and what that area adds beyond
// everything before it becomes a face of its own. Faces may fall apart while cut; they are split
// into connected parts once at the end.
std::vector<Face> DivideIntoFaces(const std::vector<Polygons>& areas) {
  std::vector<Face> faces;
  Polygons covered;
  for (size_t i = 0; i < areas.size(); ++i) {
    faces = SplitBy(faces, areas[i]);
    Polygons added = Combine({areas[i], covered}, BooleanOp::Subtract);
    if (!added.empty()) faces.push_back({std::move(added), i});
    covered = Combine({covered, areas[i]}, BooleanOp::Unite);
  }
  return SplitIntoConnectedParts(faces);
}

std::vector<Face> MergeByGroup(const std::vector<Polygons>& parts, const std::vector<size_t>& groups) {
  std::vector<Face> faces;
  for (size_t front = 0; front < parts.size(); ++front) {
    if (groups[front] != front) continue;
    const std::vector<size_t> members = MembersOf(groups, front);
    std::vector<Polygons> shapes;
    shapes.reserve(members.size());
    for (size_t member : members) shapes.push_back(parts[member]);
    for (Polygons& piece : ConnectedParts(Combine(shapes, BooleanOp::Unite))) {
      const size_t source = FrontMostIn(piece, parts, members);
      faces.push_back({std::move(piece), source});
    }
  }
  return faces;
}

}  // namespace host
