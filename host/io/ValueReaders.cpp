/*
 * Turns JSON values of the native format into the model's colours, gradients, geometry, styles and
 * rasters, checking them on the way. Readers look up a key or take a value directly, check its
 * shape, count and range, and report a bad one through Fail with its place; the code after a check
 * counts on Fail not returning. Colours that name a custom colour, pattern or gradient are
 * resolved against the document's lists, so those resources must be in the document before
 * anything that refers to them is read.
 */
#include "ValueReaders.h"

#include <algorithm>
#include <cmath>

#include "io/Base64.h"

namespace host::io {

namespace {

// NaN fails both comparisons and so counts as out of range.
bool IsFraction(double number) { return number >= 0 && number <= 1; }

bool AreFractions(const Numbers& n) { return std::all_of(n.begin(), n.end(), IsFraction); }

// The resource of the list named by the key's text, or a failure that names it.
template <typename T>
T* Named(const Json& value, const char* key, const ResourceList<T>& list, const Place& where, const std::string& what) {
  // The pointer returned is the list's own entry, not a copy, so the colour that keeps it depends
  // on that entry staying in place.
  std::string name = ReadText(value, key, where, "");
  T* found = list.Find(name);
  if (found == nullptr) Fail(where, what + ": no " + key + " is named " + Quoted(name));
  return found;
}

// The first key found, in the order custom, pattern, gradient, decides the case, and CheckKeys
// then gets only that case's keys. The last branch needs no test because ReadColor calls this only
// when one of the three is there.
Color ReadNamedColor(const Json& value, const Place& where, const std::string& what, const DocumentObject& document) {
  Color color;
  if (value.contains("custom")) {
    CheckKeys(value, where, {"custom", "tint"});
    color.space = Color::Space::Custom;
    color.custom = Named(value, "custom", document.customColors, where, what);
    color.tint = ReadNumber(value, "tint", where, 0);
    if (!IsFraction(color.tint)) Fail(where, what + ": \"tint\" runs from 0 to 1");
  } else if (value.contains("pattern")) {
    CheckKeys(value, where, {"pattern"});
    color.space = Color::Space::Pattern;
    color.pattern = Named(value, "pattern", document.patterns, where, what);
  } else {
    CheckKeys(value, where, {"gradient"});
    color.space = Color::Space::Gradient;
    color.gradient = Named(value, "gradient", document.gradients, where, what);
  }
  return color;
}

}  // namespace

Color ReadColor(const Json& object, const char* key, const Place& where, const DocumentObject& document) {
  const Json* value = Find(object, key);
  if (value == nullptr || value->is_null()) return {};
  const std::string what = Quoted(key);
  // Tested before the single-entry rule below, since a custom colour may have a second entry, its
  // tint.
  if (value->is_object() && (value->contains("custom") || value->contains("pattern") || value->contains("gradient")))
    return ReadNamedColor(*value, where, what, document);
  if (!value->is_object() || value->size() != 1)
    Fail(where, what + " must be null, {\"gray\": g}, {\"rgb\": [r, g, b]}, {\"cmyk\": [c, m, y, k]}, " +
                    "{\"custom\": name, \"tint\": t}, {\"pattern\": name} or {\"gradient\": name}");
  // The size check above guarantees exactly one entry, whose key names the colour space.
  auto only = value->begin();
  const std::string& space = only.key();
  const Json& channels = only.value();
  Color color;
  Numbers n;
  if (space == "gray") {
    color.space = Color::Space::Gray;
    // Grey is a bare number, not a list; as a list of one it goes through the same range check and
    // copy as the others.
    n.push_back(ReadNumber(channels, where, what));
  } else {
    if (space != "rgb" && space != "cmyk") Fail(where, what + ": unknown colour space " + Quoted(space));
    color.space = space == "rgb" ? Color::Space::RGB : Color::Space::CMYK;
    n = ReadNumbers(channels, where, what, {space == "rgb" ? size_t{3} : size_t{4}});
  }
  // The host paints only with channels it can hold; a file must not bring in others.
  if (!AreFractions(n)) Fail(where, what + ": channels run from 0 to 1");
  // Fills only as many channels as the space has: {"rgb": [1, 0.5, 0]} sets the first three and
  // leaves the rest as Color initialises them.
  std::copy(n.begin(), n.end(), color.channels.begin());
  return color;
}

std::vector<GradientStop> ReadGradientStops(const Json& gradient, const Place& where, const DocumentObject& document) {
  const Json* stops = Find(gradient, "stops");
  if (stops == nullptr) return {};
  if (!stops->is_array()) Fail(where, "\"stops\" must be a list");
  std::vector<GradientStop> read;
  for (size_t i = 0; i < stops->size(); ++i) {
    const Json& json = (*stops)[i];
    // Stops are numbered from 1 in messages, and the link to the outer place lets a message say
    // which gradient it concerns.
    const Place at{"stop", i + 1, &where};
    CheckObject(json, at);
    CheckKeys(json, at, {"position", "color"});
    GradientStop stop{ReadNumber(json, "position", at, 0), ReadColor(json, "color", at, document)};
    if (!IsFraction(stop.position)) Fail(at, "\"position\" runs from 0 to 1");
    // Equal positions pass, which allows a hard edge: 0, 0.5, 0.5, 1 is accepted, but 0.4 after
    // 0.5 is refused.
    if (!read.empty() && stop.position < read.back().position) Fail(at, "positions must rise from stop to stop");
    // ReadColor also accepts custom colours, patterns and gradients, so those are turned away
    // here.
    const Color::Space space = stop.color.space;
    if (space != Color::Space::Gray && space != Color::Space::RGB && space != Color::Space::CMYK)
      Fail(at, "\"color\" must be grey, RGB or CMYK");
    // Comparing with the first stop is enough, as each stop before this one has already matched
    // it.
    if (!read.empty() && space != read.front().color.space)
      Fail(at, "every stop must be of the first stop's colour space");
    read.push_back(stop);
  }
  return read;
}

AIRealRect ReadRect(const Json& value, const Place& where, const std::string& what) {
  // Asking for exactly four numbers is what makes the indexing below valid; they fill the
  // rectangle's fields in declaration order.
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

AICustomColor ReadCustomColor(const Json& object, const Place& where) {
  AICustomColor color;
  // The index doubles as the stored kind, so this order must match the kCustom constants.
  const char* spaces[] = {"cmyk", "rgb", "lab"};
  int given = 0;
  for (int16_t kind = 0; kind < 3; ++kind) {
    const Json* value = Find(object, spaces[kind]);
    if (value == nullptr) continue;
    ++given;
    color.kind = kind;
    auto n = ReadNumbers(*value, where, Quoted(spaces[kind]), {kind == kCustomFourColor ? size_t{4} : size_t{3}});
    // Lab lightness runs from 0 to 100 and the other two from -128 to 127. The pair of tests on
    // each gives that uneven range: -128 passes the absolute test, while 128 passes it too but
    // fails the upper bound.
    bool inRange = kind != kCustomLabColor ? AreFractions(n)
                                           : n[0] >= 0 && n[0] <= 100 && std::abs(n[1]) <= 128 && n[1] <= 127 &&
                                                 std::abs(n[2]) <= 128 && n[2] <= 127;
    if (!inRange) Fail(where, Quoted(spaces[kind]) + ": values out of range");
    std::copy(n.begin(), n.end(), color.values.begin());
  }
  // Counted over the whole loop, so that two definitions are refused as well as none; otherwise
  // the later one would silently win.
  if (given != 1) Fail(where, "give one of \"cmyk\", \"rgb\" or \"lab\"");
  color.flags = ReadBool(object, "spot", where, false) ? kCustomSpotColor : 0;
  return color;
}

// Absent keys give no fill, no stroke, a width of 1 and the even-odd rule off.
PathStyle ReadStyle(const Json& object, const Place& where, const DocumentObject& document) {
  PathStyle style;
  style.fill = ReadColor(object, "fill", where, document);
  style.stroke = ReadColor(object, "stroke", where, document);
  style.strokeWidth = ReadNumber(object, "strokeWidth", where, 1);
  style.evenOdd = ReadBool(object, "evenOdd", where, false);
  return style;
}

std::vector<Segment> ReadSegments(const Json& points, const Place& where) {
  if (!points.is_array()) Fail(where, "\"points\" must be a list");
  std::vector<Segment> segments;
  segments.reserve(points.size());
  for (const Json& point : points) {
    // Two numbers make a corner, with the anchor repeated for both other points: [10, 20] puts all
    // three at (10, 20). Six numbers give the anchor and then the other two points, in Segment's
    // field order.
    auto n = ReadNumbers(point, where, "a point", {2, 6});
    AIRealPoint anchor{n[0], n[1]};
    segments.push_back(n.size() == 2 ? Segment{anchor, anchor, anchor} : Segment{anchor, {n[2], n[3]}, {n[4], n[5]}});
  }
  return segments;
}

// Gives four corner segments with straight sides between them. The first corner is not repeated at
// the end, so the path that takes them has to be marked closed.
std::vector<Segment> RectSegments(const AIRealRect& r) {
  std::vector<Segment> segments;
  for (AIRealPoint p : {AIRealPoint{r.left, r.top}, AIRealPoint{r.right, r.top}, AIRealPoint{r.right, r.bottom},
                        AIRealPoint{r.left, r.bottom}})
    segments.push_back({p, p, p});
  return segments;
}

RasterPixels ReadRasterPixels(const Json& object, const Place& where) {
  const Json* found = Find(object, "pixels");
  if (found == nullptr) return {};
  const Place at{"pixels", 0, &where, true};
  CheckObject(*found, at);
  CheckKeys(*found, at, {"colorSpace", "width", "height", "samples"});
  // Fetches a key that must be present; unlike the optional keys elsewhere, each of these four has
  // no default.
  const auto need = [&](const char* key) -> const Json& {
    const Json* value = Find(*found, key);
    if (value == nullptr) Fail(at, std::string("needs \"") + key + '"');
    return *value;
  };
  const int32_t space = ReadInteger(need("colorSpace"), at, "\"colorSpace\"");
  const int32_t width = ReadInteger(need("width"), at, "\"width\"");
  const int32_t height = ReadInteger(need("height"), at, "\"height\"");
  // The code is read as 32 bits but stored as 16, so the second test catches values that change
  // when narrowed: 65537 would become 1 and pass as a known space.
  if (RasterChannels(static_cast<int16_t>(space)) == 0 || space != static_cast<int16_t>(space))
    Fail(at, "\"colorSpace\" must be 0, 1, 2, 16, 17 or 18");
  // Must come before the casts to unsigned below, where -1 would turn into a huge size.
  if (width <= 0 || height <= 0) Fail(at, "\"width\" and \"height\" must be above 0");
  // Checked before the base64 is decoded, so an oversized raster is refused from its dimensions
  // alone.
  if (CheckRasterSize(static_cast<int16_t>(space), static_cast<uint64_t>(width), static_cast<uint64_t>(height)))
    Fail(at, "more samples than a raster may hold");
  std::optional<std::vector<uint8_t>> samples = DecodeBase64(ReadText(need("samples"), at, "\"samples\""));
  if (!samples) Fail(at, "\"samples\" must be base64");
  // Multiplied in 64 bits, as the product of two 32-bit sides can overflow 32. A 2 by 3 raster of
  // 3 channels needs 18 bytes.
  const uint64_t expected = uint64_t(width) * uint64_t(height) * RasterChannels(static_cast<int16_t>(space));
  if (samples->size() != expected)
    Fail(at, "\"samples\" must hold " + std::to_string(expected) + " bytes, not " + std::to_string(samples->size()));
  return {static_cast<int16_t>(space), static_cast<uint32_t>(width), static_cast<uint32_t>(height),
          std::make_shared<std::vector<uint8_t>>(std::move(*samples))};
}

// An absent method or alignment keeps the default of PlaceOptions, while an absent clip is set to
// false here.
PlaceOptions ReadPlaceOptions(const Json& object, const Place& where) {
  PlaceOptions options;
  if (const Json* method = Find(object, "placeMethod")) options.method = ReadInteger(*method, where, "\"placeMethod\"");
  if (const Json* alignment = Find(object, "placeAlignment"))
    options.alignment = ReadInteger(*alignment, where, "\"placeAlignment\"");
  options.clip = ReadBool(object, "placeClip", where, false);
  return options;
}

std::shared_ptr<const std::string> ReadEmbeddedFile(const Json& object, const Place& where) {
  const Json* found = Find(object, "embedded");
  if (found == nullptr) return nullptr;
  const std::optional<std::vector<uint8_t>> bytes = DecodeBase64(ReadText(*found, where, "\"embedded\""));
  if (!bytes) Fail(where, "\"embedded\" must be base64");
  // Data that decodes to no bytes still gives a string, an empty one, so null is left to mean that
  // the key is absent.
  return std::make_shared<const std::string>(bytes->begin(), bytes->end());
}

}  // namespace host::io
