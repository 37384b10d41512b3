// Anchor-point names: how requests name a point of a rectangle ("TL", "TOPLEFT", "C", "DO", ...;
// letter case does not matter), and what a name means as a point, a direction and a placement
// alignment. Names outside the table (the empty one included) and the document-origin names
// "DO" and "DOCUMENTORIGIN" have meanings of their own, told at each function.
#pragma once

#include <optional>
#include <string>

#include "AITypes.h"
#include "PlaceOptions.h"

// Callers that move art by the point pass this mode; every other mode text (compared exactly)
// asks for a fixed point.
inline constexpr const char* kMoveMode = "move";

// The named point of the rectangle. In the mode "move", the document-origin names and unknown
// names give the top-left corner; in other modes the document origin (0, 0) and the centre.
AIRealPoint GetFixedPoint(const AIDoubleRect& rect, const std::string& name, const std::string& mode);

// The named point of the object's bounds (GetArtVectorBounds of the object alone); nullopt when
// the object cannot be measured.
std::optional<AIRealPoint> GetFixedPoint(AIArtHandle art, const std::string& name, const std::string& mode,
                                         bool previewBounds, bool clippingBounds);

// From the centre towards the named point, each coordinate -1, 0 or 1, y up; (-1, 1) for the
// document origin and unknown names.
AIRealPoint PointNameToVector(const std::string& name);

// The axes along which the named point lies off the centre: "h", "v" or "hv" (also the centre's).
std::string PointNameToDirectionStr(const std::string& name);

// The placement alignment of the named point; the centre for the document origin and unknown names.
ai::PlaceAlignment GetAlignment(const std::string& name);
