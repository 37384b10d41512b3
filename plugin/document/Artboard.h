// The settable properties of one artboard, each applied only when set: size, the position of an
// anchor point, pixel aspect ratio, display marks, name and ruler origin. Built from a request's
// artboard keys or from a rectangle, and written into a board's properties object.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "ArtboardList.h"

struct Artboard {
  // Nothing set, anchored at the centre.
  Artboard() = default;
  // From the artboard keys of a request object: "template" (a preset's size and ratio),
  // "units" for the lengths "width", "height", "x", "y", "rulerX" and "rulerY" (converted to
  // document lengths), "anchorPoint", "par", the three marks and "newName". The ruler origin is
  // set only when both its keys are there. Another value than an object gives the fresh record;
  // a key of the wrong JSON type throws the JSON library's type error.
  explicit Artboard(const nlohmann::json& record);
  // The rectangle's size and centre, anchored at the centre: applied, the board becomes the
  // rectangle, its edges put in order.
  explicit Artboard(const AIDoubleRect& rect);

  // Writes the set fields into the properties: the board is resized and moved so that its named
  // anchor point lies on (x, y) (where it was, for what of x and y is not set). Size and
  // position stay when the properties hold no rectangle; the host's refusals are passed over.
  // False, with size and position left, when the new rectangle would lie beyond the geometry
  // limit.
  bool AddToArtboard(ai::ArtboardProperties& properties) const;
  // How far the record moves the centre of a board with the rectangle: exactly nothing when the
  // board keeps its centre, which the centre worked out again from the new edges can miss by a
  // rounding.
  AIRealPoint CentreShift(const AIRealRect& current) const;
  // Whether every length that is set lies within the geometry limit and the ratio is finite.
  bool IsWithinLimit() const;

  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> x;
  std::optional<double> y;
  std::string anchorPoint = "C";
  std::optional<double> par;
  std::optional<bool> centerMark;
  std::optional<bool> crossHairMark;
  std::optional<bool> safeAreasMark;
  std::optional<std::string> name;
  std::optional<AIRealPoint> rulerOrigin;

 private:
  // The centre of the board the record makes of one with the rectangle, in the new size.
  AIRealPoint NewCentre(const AIRealRect& current) const;
  double NewWidth(const AIRealRect& current) const;
  double NewHeight(const AIRealRect& current) const;
};
