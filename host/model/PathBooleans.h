// Boolean operations on the areas of art: curves are flattened to polygons and the polygons
// combined with Clipper; results come back as closed polygons of straight segments.
#pragma once

#include <optional>
#include <vector>

#include "Art.h"

namespace host {

using Polygon = std::vector<AIRealPoint>;
using Polygons = std::vector<Polygon>;

// Clipper works on integers: results lie on a grid of a thousandth of a point, which keeps the
// error far below what shows.
constexpr double kGridScale = 1000.0;

// Clipper takes integers up to 2^62 - 1 (about 4.6e15 points on the grid) and throws beyond. Art
// is put on the grid only when every point it reaches lies within 4e15 points of the origin (the
// margin takes the rounding of a result read back and gridded again). Art further out, or not
// finite, is refused where it would enter the grid: the suites answer an error and change
// nothing, and text in such a shape is not laid out.
constexpr double kGridLimit = 4e15;

// The points of a path with its curves flattened; with `closing`, the curve from the last anchor
// back to the first is flattened too (the closing straight line needs no points).
Polygon PointsAlong(const PathContent& path, bool closing);

// The filled area of the art's tree: closed or not, every path counts as closed (as painting a
// fill does); a compound path with the even-odd rule keeps its holes. Empty for art without
// paths; nullopt when a path with area reaches beyond the grid.
std::optional<Polygons> AreaOf(const ArtObject& art);

enum class BooleanOp { Unite, Intersect, Exclude, Subtract };

// Combine and ConnectedParts take shapes on the grid: made by AreaOf, StrokeOutline or by them.

// The shapes combined front to back by the operation; Subtract takes every later shape from the
// first.
Polygons Combine(const std::vector<Polygons>& shapes, BooleanOp op);

// The area split into its connected parts, each an outline with its holes; parts that touch at a
// point only are apart.
std::vector<Polygons> ConnectedParts(const Polygons& area);

// The area a stroke of the style covers along the points of a line (closed: back to its first
// point too): half the width to each side, with the stroke's joins and, on an open line, caps.
// Clipper has no bevel join: a bevel is squared off at half the width. Empty for a stroke
// without width or a line without points; nullopt when the outline could reach beyond the grid
// (a miter reaches the miter limit times half the width from the line, any other join or cap
// less than twice half the width).
std::optional<Polygons> StrokeOutline(const Polygon& line, bool closed, const StrokeStyle& stroke);

// Straight path segments through the points of one polygon or line.
std::vector<Segment> SegmentsOf(const Polygon& polygon);

}  // namespace host
