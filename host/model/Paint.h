// The simple paint of paths: one colour for the fill, one for the stroke, a stroke width and the
// fill rule. The full appearance model (paint fields, effects, styles) builds on top of this.
#pragma once

#include <array>

namespace host {

struct Color {
  enum class Space { None, Gray, RGB, CMYK };
  Space space = Space::None;
  // Channel values from 0 to 1: one for grey, three for RGB, four for CMYK.
  std::array<double, 4> channels{};

  friend bool operator==(const Color&, const Color&) = default;
};

struct PathStyle {
  Color fill;
  Color stroke;
  double strokeWidth = 1;
  bool evenOdd = false;

  friend bool operator==(const PathStyle&, const PathStyle&) = default;
};

}  // namespace host
