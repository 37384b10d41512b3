// Reading the geometry and paint values of the native format.
#pragma once

#include <vector>

#include "CheckedJson.h"
#include "model/Document.h"

namespace host::io {

AIRealRect ReadRect(const Json& value, const Place& where, const std::string& what);
AIRealPoint ReadPoint(const Json& value, const Place& where, const std::string& what);
// The object's "matrix", the identity when absent.
AIRealMatrix ReadMatrix(const Json& object, const Place& where);
// The colour under the key: {"gray": g}, {"rgb": [...]}, {"cmyk": [...]}, {"custom": name,
// "tint": t}, {"pattern": name} or {"gradient": name}, the names those of the document's
// resources; absent or null: no colour.
Color ReadColor(const Json& object, const char* key, const Place& where, const DocumentObject& document);
// "fill", "stroke", "strokeWidth" and "evenOdd" of the object.
PathStyle ReadStyle(const Json& object, const Place& where, const DocumentObject& document);
// The gradient's "stops": a list of {"position": p, "color": c}, the positions from 0 to 1 in
// rising order, the colours grey, RGB or CMYK and all of one space; absent: no stops.
std::vector<GradientStop> ReadGradientStops(const Json& gradient, const Place& where, const DocumentObject& document);
// The definition of a custom colour: one of "cmyk", "rgb" or "lab", and "spot".
AICustomColor ReadCustomColor(const Json& object, const Place& where);
// The object's "pixels": {"colorSpace": code, "width": w, "height": h, "samples": base64}, the
// samples exactly width x height x channels bytes; absent: no pixels.
RasterPixels ReadRasterPixels(const Json& object, const Place& where);
// "placeMethod", "placeAlignment" and "placeClip" of placed and raster art.
PlaceOptions ReadPlaceOptions(const Json& object, const Place& where);
// The bytes of an embedded placed file ("embedded", base64); null when the art has none.
std::shared_ptr<const std::string> ReadEmbeddedFile(const Json& object, const Place& where);
std::vector<Segment> ReadSegments(const Json& points, const Place& where);
// The closed rectangle from the top left corner, clockwise.
std::vector<Segment> RectSegments(const AIRealRect& rect);

}  // namespace host::io
