/*
 * Maps points and rectangles through matrices, grows rectangles and finds tight curve bounds.
 * Rectangles are built up by uniting point rectangles, which keeps top at or above bottom whatever
 * order the points come in. The curve bounds start from the end points and are widened by the
 * turning points of x and y, each solved on its own.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace host {

AIRealPoint Apply(const AIRealMatrix& m, AIRealPoint p) {
  return {m.a * p.h + m.c * p.v + m.tx, m.b * p.h + m.d * p.v + m.ty};
}

// Order matters: doubling and then shifting by 10 gives tx = 10 and takes x = 3 to 16; the other
// way round tx is 20 and x goes to 26.
AIRealMatrix Concat(const AIRealMatrix& a, const AIRealMatrix& b) {
  return {a.a * b.a + a.b * b.c, a.a * b.b + a.b * b.d,          a.c * b.a + a.d * b.c,
          a.c * b.b + a.d * b.d, a.tx * b.a + a.ty * b.c + b.tx, a.tx * b.b + a.ty * b.d + b.ty};
}

// Exact, so a matrix that is off by a rounding error does not count as the identity.
bool IsIdentity(const AIRealMatrix& m) { return m == AIRealMatrix{}; }

AIRealRect PointRect(AIRealPoint p) { return {p.h, p.v, p.h, p.v}; }

AIRealRect Union(const AIRealRect& a, const AIRealRect& b) {
  return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void Include(std::optional<AIRealRect>& bounds, const AIRealRect& rect) {
  bounds = bounds ? Union(*bounds, rect) : rect;
}

AIRealRect Inflate(const AIRealRect& r, double amount) {
  return {r.left - amount, r.top + amount, r.right + amount, r.bottom - amount};
}

// All four corners are needed because a rotation can make any of them the outermost: {0, 1, 2, 0}
// turned a quarter counter-clockwise becomes {-1, 2, 0, 0}.
AIRealRect TransformRect(const AIRealMatrix& m, const AIRealRect& r) {
  AIRealRect out = PointRect(Apply(m, {r.left, r.top}));
  out = Union(out, PointRect(Apply(m, {r.right, r.top})));
  out = Union(out, PointRect(Apply(m, {r.left, r.bottom})));
  return Union(out, PointRect(Apply(m, {r.right, r.bottom})));
}

namespace {

// The parameters in (0, 1) where one coordinate of a cubic Bezier has a zero derivative.
int CubicExtrema(double p0, double c0, double c1, double p1, double found[2]) {
  // Derivative / 3 = a t^2 + b t + c.
  double a = -p0 + 3 * c0 - 3 * c1 + p1;
  double b = 2 * (p0 - 2 * c0 + c1);
  double c = c0 - p0;
  int count = 0;
  auto keep = [&](double t) {
    // The ends are left out because CubicBounds already starts from them.
    if (t > 0 && t < 1) found[count++] = t;
  };
  // Without a square term the derivative is a line, and the quadratic formula would divide by
  // zero. For 0, 1, 1, 0: a = 0, b = -2, c = 1, so t = 0.5, where the curve reaches 0.75.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) keep(-c / b);
    return count;
  }
  double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return 0;
  double root = std::sqrt(discriminant);
  keep((-b + root) / (2 * a));
  keep((-b - root) / (2 * a));
  return count;
}

double CubicAt(double p0, double c0, double c1, double p1, double t) {
  double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * p1;
}

}  // namespace

AIRealRect CubicBounds(AIRealPoint p0, AIRealPoint c0, AIRealPoint c1, AIRealPoint p1) {
  AIRealRect out = Union(PointRect(p0), PointRect(p1));
  double t[2];
  for (int i = 0, n = CubicExtrema(p0.h, c0.h, c1.h, p1.h, t); i < n; ++i) {
    double x = CubicAt(p0.h, c0.h, c1.h, p1.h, t[i]);
    // Reusing the top and bottom found so far lets an x extremum widen the rectangle sideways
    // only.
    out = Union(out, {x, out.top, x, out.bottom});
  }
  for (int i = 0, n = CubicExtrema(p0.v, c0.v, c1.v, p1.v, t); i < n; ++i) {
    double y = CubicAt(p0.v, c0.v, c1.v, p1.v, t[i]);
    out = Union(out, {out.left, y, out.right, y});
  }
  return out;
}

}  // namespace host

bool operator==(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

bool operator==(const AIRealRect& a, const AIRealRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool operator==(const AIRealMatrix& a, const AIRealMatrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
