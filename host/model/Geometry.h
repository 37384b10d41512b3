// Plane geometry on the host's value types: points with y up, rectangles {left, top, right,
// bottom} with top >= bottom, matrices applied as x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include <optional>

#include "AITypes.h"

namespace host {

AIRealPoint Apply(const AIRealMatrix& m, AIRealPoint p);
// a then b.
AIRealMatrix Concat(const AIRealMatrix& a, const AIRealMatrix& b);
bool IsIdentity(const AIRealMatrix& m);

AIRealRect PointRect(AIRealPoint p);
AIRealRect Union(const AIRealRect& a, const AIRealRect& b);
void Include(std::optional<AIRealRect>& bounds, const AIRealRect& rect);
AIRealRect Inflate(const AIRealRect& r, double amount);
// The bounds of the rectangle's four corners after the matrix.
AIRealRect TransformRect(const AIRealMatrix& m, const AIRealRect& r);

// The exact bounds of the cubic Bezier p0, c0, c1, p1 (extrema of each coordinate included).
AIRealRect CubicBounds(AIRealPoint p0, AIRealPoint c0, AIRealPoint c1, AIRealPoint p1);

}  // namespace host

// Exact comparisons of the host's value types (beside the types, so that they are always found).
bool operator==(const AIRealPoint& a, const AIRealPoint& b);
bool operator==(const AIRealRect& a, const AIRealRect& b);
bool operator==(const AIRealMatrix& a, const AIRealMatrix& b);
