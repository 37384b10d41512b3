/*
 * Flattens the curves of art to polygons, puts these on Clipper's integer grid, combines them
 * there and reads the results back as points. AreaOf and StrokeOutline are the ways in from art
 * and lines: they test the range first and answer nullopt when it is exceeded. Combine and
 * ConnectedParts do not test again and rely on shapes that came through those two. Between steps
 * the direction of a contour tells an outline from a hole, so contours must keep their point order
 * for the non-zero rule to work.
 */
#include "PathBooleans.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

#include "Tree.h"

namespace host {
namespace {

// A curve becomes this many straight pieces, whatever its length.
constexpr int kStepsPerCurve = 16;

// Whether the points, and everything within `reach` of them, lie on the grid; false for a value
// that is not a number.
bool FitsGrid(const Polygon& points, double reach) {
  const auto fits = [reach](double value) { return std::fabs(value) + reach <= kGridLimit; };
  return std::all_of(points.begin(), points.end(), [&fits](AIRealPoint p) { return fits(p.h) && fits(p.v); });
}

// Rounds to the nearest grid step: 1.2346 becomes 1235 and is read back as 1.235. The range must
// be tested beforehand, as llround has no defined result for a value that does not fit.
ClipperLib::IntPoint ToInt(AIRealPoint p) {
  return {static_cast<ClipperLib::cInt>(std::llround(p.h * kGridScale)),
          static_cast<ClipperLib::cInt>(std::llround(p.v * kGridScale))};
}

AIRealPoint ToReal(const ClipperLib::IntPoint& p) {
  return {static_cast<double>(p.X) / kGridScale, static_cast<double>(p.Y) / kGridScale};
}

// The Bernstein form of a cubic; at t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
AIRealPoint Cubic(AIRealPoint p0, AIRealPoint c0, AIRealPoint c1, AIRealPoint p1, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.h + b * c0.h + c * c1.h + d * p1.h, a * p0.v + b * c0.v + c * c1.v + d * p1.v};
}

// Holds only when both handles rest exactly on their anchors. Handles lying along the line but
// away from the anchors count as a curve, which merely adds points on that line.
bool IsStraight(const Segment& from, const Segment& to) { return from.out == from.anchor && to.in == to.anchor; }

ClipperLib::Path ToClipper(const Polygon& polygon) {
  ClipperLib::Path path;
  for (AIRealPoint p : polygon) path.push_back(ToInt(p));
  return path;
}

// A union of the contours with nothing else: it resolves overlaps and crossings by the given rule
// and returns outlines and holes running in opposite directions.
ClipperLib::Paths Normalised(const ClipperLib::Paths& contours, ClipperLib::PolyFillType rule) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(contours, ClipperLib::ptSubject, true);
  ClipperLib::Paths area;
  clipper.Execute(ClipperLib::ctUnion, area, rule, rule);
  return area;
}

bool HasArea(const PathContent& path) {
  return path.segments.size() > 2 || (path.segments.size() == 2 && !IsStraight(path.segments[0], path.segments[1]));
}

// Adds the path's flattened outline; false, adding nothing, when it lies beyond the grid.
bool CollectPathArea(const PathContent& path, ClipperLib::Paths& area) {
  // Left out before the grid test, so a stray point far away does not refuse the whole art.
  if (!HasArea(path)) return true;
  const Polygon outline = PointsAlong(path, true);
  if (!FitsGrid(outline, 0)) return false;
  area.push_back(ToClipper(outline));
  return true;
}

// Declared ahead because this and CollectArea call each other down the tree.
bool CollectChildAreas(const ArtObject& art, ClipperLib::Paths& area);

// False as soon as a path of the tree lies beyond the grid.
bool CollectArea(const ArtObject& art, ClipperLib::Paths& area) {
  if (art.kind == ArtKind::Path) return CollectPathArea(art.As<PathContent>(), area);
  // Art that is neither a path nor a container adds nothing and is no failure.
  if (!art.IsContainer()) return true;
  if (art.kind != ArtKind::CompoundPath) return CollectChildAreas(art, area);
  ClipperLib::Paths members;
  if (!CollectChildAreas(art, members)) return false;
  const bool evenOdd = art.As<CompoundContent>().style.evenOdd;
  // The compound path's own rule is applied here, before its contours join the rest, because
  // AreaOf unites everything by the non-zero rule. Take a square inside a larger one, both drawn
  // the same way, under even-odd: the inner one comes back reversed, so its winding is 1 - 1 = 0
  // and the hole survives that union.
  const ClipperLib::Paths filled = Normalised(members, evenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero);
  area.insert(area.end(), filled.begin(), filled.end());
  return true;
}

bool CollectChildAreas(const ArtObject& art, ClipperLib::Paths& area) {
  for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next)
    if (!CollectArea(*child, area)) return false;
  return true;
}

ClipperLib::Paths ToClipper(const Polygons& polygons) {
  ClipperLib::Paths paths;
  for (const Polygon& polygon : polygons) paths.push_back(ToClipper(polygon));
  return paths;
}

Polygons FromClipper(const ClipperLib::Paths& paths) {
  Polygons polygons;
  for (const ClipperLib::Path& path : paths) {
    Polygon polygon;
    for (const ClipperLib::IntPoint& p : path) polygon.push_back(ToReal(p));
    polygons.push_back(std::move(polygon));
  }
  return polygons;
}

ClipperLib::ClipType ClipTypeOf(BooleanOp op) {
  switch (op) {
    case BooleanOp::Unite: return ClipperLib::ctUnion;
    case BooleanOp::Intersect: return ClipperLib::ctIntersection;
    case BooleanOp::Exclude: return ClipperLib::ctXor;
    case BooleanOp::Subtract: return ClipperLib::ctDifference;
  }
  // Reached only by a value outside the enumeration.
  return ClipperLib::ctUnion;
}

// An outline's part: the outline and its holes; the outlines inside the holes make parts of their own.
void CollectParts(const ClipperLib::PolyNode& outline, std::vector<Polygons>& parts) {
  ClipperLib::Paths part{outline.Contour};
  for (const ClipperLib::PolyNode* hole : outline.Childs) {
    part.push_back(hole->Contour);
    // Inner outlines are added before the part around them: a ring with an island in its hole
    // gives the island first, then the ring.
    for (const ClipperLib::PolyNode* inner : hole->Childs) CollectParts(*inner, parts);
  }
  parts.push_back(FromClipper(part));
}

}  // namespace

// Each anchor is added once, as the start of its own piece; a curve adds 15 points between its
// ends. Four anchors joined by curves give 4 * 16 = 64 points when closing, and 3 * 16 + 1 = 49
// when not.
Polygon PointsAlong(const PathContent& path, bool closing) {
  Polygon points;
  const auto& segments = path.segments;
  for (size_t i = 0; i < segments.size(); ++i) {
    const Segment& from = segments[i];
    points.push_back(from.anchor);
    if (i + 1 == segments.size() && !closing) break;
    // The remainder leads from the last anchor back to the first.
    const Segment& to = segments[(i + 1) % segments.size()];
    if (IsStraight(from, to)) continue;
    for (int step = 1; step < kStepsPerCurve; ++step)
      points.push_back(Cubic(from.anchor, from.out, to.in, to.anchor, double(step) / kStepsPerCurve));
  }
  return points;
}

// Overlapping paths merge into one area, whichever way they overlap, as long as their windings do
// not cancel. Art without any contour gives an empty area, not nullopt.
std::optional<Polygons> AreaOf(const ArtObject& art) {
  ClipperLib::Paths contours;
  if (!CollectArea(art, contours)) return std::nullopt;
  return FromClipper(Normalised(contours, ClipperLib::pftNonZero));
}

// Works from the left: for Subtract the shapes A, B, C give (A - B) - C. A single shape comes back
// without passing through Clipper.
Polygons Combine(const std::vector<Polygons>& shapes, BooleanOp op) {
  if (shapes.empty()) return {};
  ClipperLib::Paths result = ToClipper(shapes.front());
  for (size_t i = 1; i < shapes.size(); ++i) {
    // A new Clipper for each step, since one object would keep the paths of the steps before.
    ClipperLib::Clipper clipper;
    clipper.AddPaths(result, ClipperLib::ptSubject, true);
    clipper.AddPaths(ToClipper(shapes[i]), ClipperLib::ptClip, true);
    ClipperLib::Paths next;
    clipper.Execute(ClipTypeOf(op), next, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    result = std::move(next);
  }
  return FromClipper(result);
}

std::vector<Polygons> ConnectedParts(const Polygons& area) {
  ClipperLib::Clipper clipper;
  // Makes Clipper separate contours that touch themselves at a vertex, which the split at single
  // points depends on.
  clipper.StrictlySimple(true);
  clipper.AddPaths(ToClipper(area), ClipperLib::ptSubject, true);
  // The tree, unlike a flat list, tells which outline a hole belongs to: its top level holds
  // outlines, the next their holes, and so on in turn.
  ClipperLib::PolyTree tree;
  clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  std::vector<Polygons> parts;
  for (const ClipperLib::PolyNode* outline : tree.Childs) CollectParts(*outline, parts);
  return parts;
}

std::optional<Polygons> StrokeOutline(const Polygon& line, bool closed, const StrokeStyle& stroke) {
  // Written as a negation so that a width that is not a number also gives an empty outline.
  if (line.empty() || !(stroke.width > 0)) return Polygons{};
  static constexpr ClipperLib::JoinType kJoins[] = {ClipperLib::jtMiter, ClipperLib::jtRound, ClipperLib::jtSquare};
  static constexpr ClipperLib::EndType kCaps[] = {ClipperLib::etOpenButt, ClipperLib::etOpenRound,
                                                  ClipperLib::etOpenSquare};
  // Keeps the index inside the three-entry tables: -1 picks the first entry and 7 the last.
  const auto pick = [](int16_t value) { return static_cast<size_t>(std::clamp<int16_t>(value, 0, 2)); };
  const ClipperLib::JoinType join = kJoins[pick(stroke.join)];
  // std::max puts 2 for a miter limit that is not a number, as Clipper does.
  const double spread = join == ClipperLib::jtMiter ? std::max(2.0, stroke.miterLimit) : 2.0;
  // The reach is measured from the line: a width of 10 with miter joins and a limit of 4 reaches 5
  // * 4 = 20 points.
  if (!FitsGrid(line, stroke.width / 2 * spread)) return std::nullopt;
  // Arcs of round joins and caps stay within a hundredth of a point of the true circle.
  ClipperLib::ClipperOffset offset(stroke.miterLimit, 0.01 * kGridScale);
  // A closed line has no ends, so its cap is ignored.
  offset.AddPath(ToClipper(line), join, closed ? ClipperLib::etClosedLine : kCaps[pick(stroke.cap)]);
  ClipperLib::Paths outline;
  // The distance is half the width in grid steps: a width of 3 gives 1500 to each side.
  offset.Execute(outline, stroke.width / 2 * kGridScale);
  return FromClipper(outline);
}

// Both handles are put on the anchor, which is what IsStraight looks for, so flattening the result
// again adds no points.
std::vector<Segment> SegmentsOf(const Polygon& polygon) {
  std::vector<Segment> segments;
  for (AIRealPoint p : polygon) segments.push_back({p, p, p});
  return segments;
}

}  // namespace host
