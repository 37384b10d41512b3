// Plane arithmetic on the host's value types: matrices, points and rectangles, y up.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Matrices map x' = a*x + c*y + tx, y' = b*x + d*y + ty. Rectangles are {left, top, right,
// bottom} with top >= bottom; edges count as inside. A null argument answers kBadParameterErr.
struct AIRealMathSuite {
  AIErr (*SetScaleMatrix)(AIRealMatrix* matrix, AIReal h, AIReal v);
  AIErr (*SetTranslationMatrix)(AIRealMatrix* matrix, AIReal dh, AIReal dv);
  // Counter-clockwise by the angle in radians.
  AIErr (*SetRotationMatrix)(AIRealMatrix* matrix, AIReal angle);
  // The result applies `first`, then `second`; it may be either argument.
  AIErr (*ConcatMatrices)(const AIRealMatrix* first, const AIRealMatrix* second, AIRealMatrix* result);
  AIErr (*TransformPoint)(const AIRealMatrix* matrix, const AIRealPoint* point, AIRealPoint* result);
  // The smallest rectangle holding both; the result may be either argument.
  AIErr (*UnionRects)(const AIRealRect* a, const AIRealRect* b, AIRealRect* result);
  AIErr (*PointInRect)(const AIRealPoint* point, const AIRealRect* rect, bool* inside);
  AIErr (*RectInRect)(const AIRealRect* inner, const AIRealRect* outer, bool* inside);
  // Whether the two share at least one point (touching edges overlap).
  AIErr (*RectsOverlap)(const AIRealRect* a, const AIRealRect* b, bool* overlap);
  // Whether the rectangle holds no area: right not beyond left, or top not above bottom.
  AIErr (*RectEmpty)(const AIRealRect* rect, bool* empty);
};

extern const AIRealMathSuite* sAIRealMath;
