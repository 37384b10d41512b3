// The simple paint of paths: one colour for the fill, one for the stroke, a stroke width and the
// fill rule. The full appearance model (paint fields, effects, styles) builds on top of this.
#pragma once

#include <array>

struct CustomColorObject;
struct PatternObject;
struct GradientObject;

namespace host {

// A colour keeps its space whatever the document's colour model: nothing converts it on the way.
struct Color {
  enum class Space { None, Gray, RGB, CMYK, Custom, Pattern, Gradient };
  Space space = Space::None;
  // Channel values from 0 to 1: one for grey, three for RGB, four for CMYK.
  std::array<double, 4> channels{};
  // A custom colour at a tint from 0 (full strength) to 1 (no colour); a pattern; a gradient.
  // Resources of the document that holds the colour.
  CustomColorObject* custom = nullptr;
  double tint = 0;
  PatternObject* pattern = nullptr;
  GradientObject* gradient = nullptr;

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
