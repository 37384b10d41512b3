#include "ValueReaders.h"

#include <algorithm>

namespace host::io {

Color ReadColor(const Json& object, const char* key, const Place& where) {
  const Json* value = Find(object, key);
  if (value == nullptr) return {};
  std::string what = Quoted(key);
  if (!value->is_object() || value->size() != 1) Fail(where, what + " must be {\"gray\": g}, {\"rgb\": [r, g, b]} or {\"cmyk\": [c, m, y, k]}");
  auto only = value->begin();
  const std::string& space = only.key();
  const Json& channels = only.value();
  Color color;
  std::vector<double> n;
  if (space == "gray") {
    color.space = Color::Space::Gray;
    n = {ReadNumber(channels, where, what)};
  } else {
    if (space != "rgb" && space != "cmyk") Fail(where, what + ": unknown colour space " + Quoted(space));
    color.space = space == "rgb" ? Color::Space::RGB : Color::Space::CMYK;
    n = ReadNumbers(channels, where, what, {space == "rgb" ? size_t{3} : size_t{4}});
  }
  // The host paints only with channels it can hold; a file must not bring in others.
  if (!std::all_of(n.begin(), n.end(), [](double c) { return c >= 0 && c <= 1; }))
    Fail(where, what + ": channels run from 0 to 1");
  std::copy(n.begin(), n.end(), color.channels.begin());
  return color;
}

AIRealRect ReadRect(const Json& value, const Place& where, const std::string& what) {
  auto n = ReadNumbers(value, where, what, {4});
  return {n[0], n[1], n[2], n[3]};
}

AIRealPoint ReadPoint(const Json& value, const Place& where, const std::string& what) {
  auto n = ReadNumbers(value, where, what, {2});
  return {n[0], n[1]};
}

AIRealMatrix ReadMatrix(const Json& object, const Place& where) {
  const Json* value = Find(object, "matrix");
  if (value == nullptr) return {};
  auto n = ReadNumbers(*value, where, "\"matrix\"", {6});
  return {n[0], n[1], n[2], n[3], n[4], n[5]};
}

PathStyle ReadStyle(const Json& object, const Place& where) {
  PathStyle style;
  style.fill = ReadColor(object, "fill", where);
  style.stroke = ReadColor(object, "stroke", where);
  style.strokeWidth = ReadNumber(object, "strokeWidth", where, 1);
  style.evenOdd = ReadBool(object, "evenOdd", where, false);
  return style;
}

std::vector<Segment> ReadSegments(const Json& points, const Place& where) {
  if (!points.is_array()) Fail(where, "\"points\" must be a list");
  std::vector<Segment> segments;
  for (const Json& point : points) {
    auto n = ReadNumbers(point, where, "a point", {2, 6});
    AIRealPoint anchor{n[0], n[1]};
    segments.push_back(n.size() == 2 ? Segment{anchor, anchor, anchor}
                                     : Segment{anchor, {n[2], n[3]}, {n[4], n[5]}});
  }
  return segments;
}

std::vector<Segment> RectSegments(const AIRealRect& r) {
  std::vector<Segment> segments;
  for (AIRealPoint p : {AIRealPoint{r.left, r.top}, AIRealPoint{r.right, r.top}, AIRealPoint{r.right, r.bottom},
                        AIRealPoint{r.left, r.bottom}})
    segments.push_back({p, p, p});
  return segments;
}

}  // namespace host::io
