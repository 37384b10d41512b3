#include "FaceEdges.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "Geometry.h"

namespace host {
namespace {

// Corners come off the same grid, so equal corners compare exactly; a corner counts as lying on
// an edge within one grid step.
constexpr double kOnEdge = 1 / kGridScale;

using PointKey = std::pair<double, double>;
PointKey KeyOf(AIRealPoint p) { return {p.h, p.v}; }

struct Edge {
  AIRealPoint from;
  AIRealPoint to;
  bool kept = false;
};

// Every corner of every face, sorted along x.
std::vector<AIRealPoint> CornersOf(const std::vector<Face>& faces) {
  std::vector<AIRealPoint> corners;
  for (const Face& face : faces)
    for (const Polygon& contour : face.area) corners.insert(corners.end(), contour.begin(), contour.end());
  std::sort(corners.begin(), corners.end(), [](AIRealPoint a, AIRealPoint b) { return KeyOf(a) < KeyOf(b); });
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

// Where along the edge from a to b (0 to 1) the corner lies; nothing when it is off the edge or
// at one of its ends.
std::optional<double> PlaceOnEdge(AIRealPoint a, AIRealPoint b, AIRealPoint corner) {
  const double dx = b.h - a.h, dy = b.v - a.v;
  const double length = std::hypot(dx, dy);
  const double along = ((corner.h - a.h) * dx + (corner.v - a.v) * dy) / length;
  const double across = ((corner.v - a.v) * dx - (corner.h - a.h) * dy) / length;
  if (along <= kOnEdge || along >= length - kOnEdge || std::abs(across) > kOnEdge) return std::nullopt;
  return along / length;
}

// The edge from a to b cut at the corners lying on it, in order from a.
void AddCutEdge(AIRealPoint a, AIRealPoint b, const std::vector<AIRealPoint>& corners, std::vector<Edge>& edges) {
  const auto byX = [](AIRealPoint p, double x) { return p.h < x; };
  const auto first = std::lower_bound(corners.begin(), corners.end(), std::min(a.h, b.h) - kOnEdge, byX);
  std::vector<std::pair<double, AIRealPoint>> cuts;
  for (auto it = first; it != corners.end() && it->h <= std::max(a.h, b.h) + kOnEdge; ++it)
    if (std::optional<double> at = PlaceOnEdge(a, b, *it)) cuts.emplace_back(*at, *it);
  std::sort(cuts.begin(), cuts.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  AIRealPoint from = a;
  for (const auto& cut : cuts) {
    edges.push_back({from, cut.second});
    from = cut.second;
  }
  edges.push_back({from, b});
}

std::vector<Edge> EdgesOfContour(const Polygon& contour, const std::vector<AIRealPoint>& corners) {
  std::vector<Edge> edges;
  for (size_t i = 0; i < contour.size(); ++i) {
    const AIRealPoint a = contour[i];
    const AIRealPoint b = contour[(i + 1) % contour.size()];
    if (!(a == b)) AddCutEdge(a, b, corners, edges);
  }
  return edges;
}

// Keeps the edges not made before, in either direction.
void KeepNewEdges(std::vector<Edge>& edges, std::set<std::pair<PointKey, PointKey>>& made) {
  for (Edge& edge : edges) {
    const PointKey from = KeyOf(edge.from), to = KeyOf(edge.to);
    edge.kept = made.insert(std::minmax(from, to)).second;
  }
}

// The kept edges of a closed contour chained into open runs. The walk starts where no run is
// cut in two: at an edge not kept or at the start of a run; a contour kept whole makes one run
// that ends where it starts.
void AddRuns(const std::vector<Edge>& edges, size_t source, std::vector<EdgeRun>& runs) {
  const size_t count = edges.size();
  size_t start = 0;
  while (start < count && edges[start].kept && edges[(start + count - 1) % count].kept) ++start;
  if (start == count) start = 0;
  EdgeRun run{{}, source};
  const auto flush = [&] {
    if (run.points.size() > 1) runs.push_back(run);
    run.points.clear();
  };
  for (size_t i = 0; i < count; ++i) {
    const Edge& edge = edges[(start + i) % count];
    if (!edge.kept) {
      flush();
      continue;
    }
    if (run.points.empty()) run.points.push_back(edge.from);
    run.points.push_back(edge.to);
  }
  flush();
}

}  // namespace

std::vector<EdgeRun> EdgesOf(const std::vector<Face>& faces) {
  const std::vector<AIRealPoint> corners = CornersOf(faces);
  std::set<std::pair<PointKey, PointKey>> made;
  std::vector<EdgeRun> runs;
  for (const Face& face : faces)
    for (const Polygon& contour : face.area) {
      std::vector<Edge> edges = EdgesOfContour(contour, corners);
      KeepNewEdges(edges, made);
      AddRuns(edges, face.source, runs);
    }
  return runs;
}

}  // namespace host
