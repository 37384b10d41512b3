// Paths: Bezier segments (an anchor with the control points before and after it), the closed
// flag and the guide flag.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AIPathSegment {
  AIRealPoint p;    // anchor
  AIRealPoint in;   // control point before the anchor
  AIRealPoint out;  // control point after the anchor
};

// Art that is not a path answers kBadParameterErr; a segment range outside the path too.
struct AIPathSuite {
  AIErr (*GetPathSegmentCount)(AIArtHandle path, int32_t* count);
  // Growing adds segments at the end at the last anchor (or the origin); shrinking drops the last.
  AIErr (*SetPathSegmentCount)(AIArtHandle path, int32_t count);
  AIErr (*GetPathSegments)(AIArtHandle path, int32_t first, int32_t count, AIPathSegment* segments);
  AIErr (*SetPathSegments)(AIArtHandle path, int32_t first, int32_t count, const AIPathSegment* segments);
  AIErr (*GetPathClosed)(AIArtHandle path, bool* closed);
  AIErr (*SetPathClosed)(AIArtHandle path, bool closed);
  AIErr (*GetPathGuide)(AIArtHandle path, bool* guide);
  AIErr (*SetPathGuide)(AIArtHandle path, bool guide);
};

extern const AIPathSuite* sAIPath;
