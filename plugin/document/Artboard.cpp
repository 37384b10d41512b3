/*
 * Turns a request object or a rectangle into optional board properties and writes the set ones
 * into a host properties object. Request lengths are converted to points on reading, so later
 * arithmetic has one unit. Size and position are worked out together: the anchor is located on the
 * current rectangle, x and y override it, and the new centre follows from the anchor and the new
 * size. Storing the properties object in the artboard list is left to the caller.
 */
#include "Artboard.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ArtboardPresets.h"
#include "art/AnchorPoints.h"
#include "art/ArtBounds.h"
#include "art/FiniteGeometry.h"
#include "art/LengthUnits.h"
#include "base/RequestKeys.h"

using nlohmann::json;

namespace {

std::optional<double> ReadLength(const json& record, const std::string& key, const std::string& units) {
  // An absent key stays nullopt instead of becoming 0, which lets the constructor keep a preset's
  // size.
  const std::optional<double> length = ReadPresentNumber(record, key);
  if (!length) return std::nullopt;
  return LenUnitsToPoints(*length, units);
}

template <typename T>
std::optional<T> ReadOptional(const json& record, const std::string& key) {
  if (!ExistsInJSON(record, key)) return std::nullopt;
  return record.at(key).get<T>();
}

void ApplyMark(ai::ArtboardProperties& properties, ai::ArtboardProperties::DisplayMarkType mark,
               const std::optional<bool>& show) {
  if (show) properties.SetShowDisplayMark(mark, *show);
}

}  // namespace

Artboard::Artboard(const json& record) {
  if (!record.is_object()) return;
  if (ExistsInJSON(record, "template")) {
    // An unknown name leaves size and ratio unset. The explicit keys are read afterwards and win:
    // "A4" with a width of 300 points gives 300 by 841.8898.
    if (const ArtboardPreset* preset = FindArtboardPreset(record.at("template").get<std::string>())) {
      width = preset->width;
      height = preset->height;
      par = preset->pixelAspectRatio;
    }
  }
  const std::string units = ReadPresent<std::string>(record, "units", "");
  if (auto length = ReadLength(record, "width", units)) width = length;
  if (auto length = ReadLength(record, "height", units)) height = length;
  anchorPoint = ReadPresent<std::string>(record, "anchorPoint", anchorPoint);
  x = ReadLength(record, "x", units);
  y = ReadLength(record, "y", units);
  if (auto ratio = ReadPresentNumber(record, "par")) par = ratio;
  centerMark = ReadOptional<bool>(record, "centerMark");
  crossHairMark = ReadOptional<bool>(record, "crossHairMark");
  safeAreasMark = ReadOptional<bool>(record, "safeAreasMark");
  name = ReadOptional<std::string>(record, "newName");
  // Each is read, and refused when of another type, though only the two together move the origin.
  const std::optional<double> rulerX = ReadLength(record, "rulerX", units);
  const std::optional<double> rulerY = ReadLength(record, "rulerY", units);
  if (rulerX && rulerY) rulerOrigin = AIRealPoint{*rulerX, *rulerY};
}

// Edges in either order give the same record: left 300 and right 100 make width 200 and x 200.
Artboard::Artboard(const AIDoubleRect& rect)
    : width(std::fabs(rect.left - rect.right)),
      height(std::fabs(rect.top - rect.bottom)),
      x((rect.left + rect.right) / 2),
      y((rect.top + rect.bottom) / 2) {}

bool Artboard::IsWithinLimit() const {
  // Unset values pass. The leading :: reaches the free function, which this member of the same
  // name would otherwise hide.
  for (const std::optional<double>& value : {width, height, x, y})
    if (value && !::IsWithinLimit(*value)) return false;
  return (!par || std::isfinite(*par)) && (!rulerOrigin || ::IsWithinLimit(*rulerOrigin));
}

double Artboard::NewWidth(const AIRealRect& current) const {
  return width.value_or(std::fabs(current.left - current.right));
}

double Artboard::NewHeight(const AIRealRect& current) const {
  return height.value_or(std::fabs(current.top - current.bottom));
}

AIRealPoint Artboard::NewCentre(const AIRealRect& current) const {
  AIRealPoint reference = GetFixedPoint(current, anchorPoint, kMoveMode);
  if (x) reference.h = *x;
  if (y) reference.v = *y;
  const AIRealPoint direction = PointNameToVector(anchorPoint);
  // Steps back from the anchor to the centre by half the new size. With direction (-1, 1), a
  // reference of (0, 0) and a new size of 200 by 100, the centre is (100, -50).
  return {reference.h - direction.h * NewWidth(current) * 0.5, reference.v - direction.v * NewHeight(current) * 0.5};
}

AIRealPoint Artboard::CentreShift(const AIRealRect& current) const {
  const AIRealPoint from = RectCenter(current), to = NewCentre(current);
  return {to.h - from.h, to.v - from.v};
}

bool Artboard::AddToArtboard(ai::ArtboardProperties& properties) const {
  AIRealRect current;
  if (properties.GetPosition(current) == kNoErr) {
    const AIRealPoint centre = NewCentre(current);
    const double w = NewWidth(current), h = NewHeight(current);
    const AIRealRect rect{centre.h - w * 0.5, centre.v + h * 0.5, centre.h + w * 0.5, centre.v - h * 0.5};
    // Checked before the first setter runs, so a refusal leaves the whole properties object
    // unchanged, marks and name included.
    if (!::IsWithinLimit(rect)) return false;
    properties.SetPosition(rect);
  }
  if (par) properties.SetPixelAspectRatio(*par);
  ApplyMark(properties, ai::ArtboardProperties::kCenterMark, centerMark);
  ApplyMark(properties, ai::ArtboardProperties::kCrossHairMark, crossHairMark);
  ApplyMark(properties, ai::ArtboardProperties::kSafeAreasMark, safeAreasMark);
  if (name) properties.SetName(ai::UnicodeString(*name));
  if (rulerOrigin) properties.SetRulerOrigin(*rulerOrigin);
  return true;
}
