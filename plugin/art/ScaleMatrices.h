// Matrices that scale about a fixed point or map one rectangle onto another, built with the
// host's real-math suite.
#pragma once

#include "AITypes.h"

// Scales by (sx, sy) and leaves the point where it is.
AIRealMatrix CreateScaleMatrixWithStaticPoint(double sx, double sy, AIRealPoint point);
// The matrix followed by the move that brings the point back to where it was.
AIRealMatrix SetStaticPoint(AIRealMatrix matrix, AIRealPoint point);
AIRealMatrix CreateTranslationMatrix(double dx, double dy);

// Scales the source rectangle to the target's size about its top-left corner, then moves that
// corner onto the target's. The identity when either rectangle has no width or no height.
AIRealMatrix CreateScaleMatrixFromBounds(const AIDoubleRect& source, const AIDoubleRect& target);
// Scales the source rectangle by one factor until it fits inside the target, and centres it
// there. The identity when either rectangle has no width or no height.
AIRealMatrix CreateProportionalScaleMatrixFromBounds(const AIDoubleRect& source, const AIDoubleRect& target);
