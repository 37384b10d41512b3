// The largest coordinate or length the plug-in gives a document. Far beyond any artwork (about
// 350 km), it leaves room for the sums, products and unit conversions a request does on art
// within it to stay finite, which a document must be to be saved. A request that would take art,
// a board, a stroke or dash length or a text metric beyond it is refused with kGeometryOutOfRange.
#pragma once

#include <cmath>

#include "RequestRefusal.h"

inline constexpr double kGeometryLimit = 1e9;  // points
inline constexpr const char* kGeometryOutOfRange = "Geometry out of range";

// Whether the value is a coordinate or length within the limit (NaN is not).
inline bool IsWithinLimit(double value) { return std::fabs(value) <= kGeometryLimit; }

// Thrown where a request would take geometry beyond the limit. The request's guard takes back
// what the request changed before and answers kGeometryOutOfRange, so the document stays as it was.
class GeometryOutOfRange : public RequestRefusal {
 public:
  GeometryOutOfRange() : RequestRefusal(kGeometryOutOfRange) {}
};

// Throws GeometryOutOfRange unless `within`.
inline void RequireWithinLimit(bool within) {
  if (!within) throw GeometryOutOfRange();
}
