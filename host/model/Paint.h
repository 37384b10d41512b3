// What art paints: its first fill, its first stroke, and the rest of its appearance.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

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

// The host keeps at most six dash lengths; those past the count are zero.
inline constexpr int kMaxDashes = 6;

struct StrokeStyle {
  double width = 1;
  int16_t dashCount = 0;
  std::array<double, kMaxDashes> dashes{};
  int16_t cap = 0;   // 0 butt, 1 round, 2 projecting
  int16_t join = 0;  // 0 miter, 1 round, 2 bevel
  double miterLimit = 4;

  friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

// A fill or a stroke kept as a dictionary entry, apart from any art: its colour and overprint,
// and for a stroke how it is drawn.
struct FillStyleEntry {
  Color color;
  bool overprint = false;

  friend bool operator==(const FillStyleEntry&, const FillStyleEntry&) = default;
};

struct StrokeStyleEntry {
  Color color;
  bool overprint = false;
  StrokeStyle stroke;

  friend bool operator==(const StrokeStyleEntry&, const StrokeStyleEntry&) = default;
};

struct Appearance;

// The simple paint most of the host reads and writes: the colour and fill rule of the first fill
// field, the colour and width of the first stroke field. They win over the same values inside
// `appearance`, which holds everything else; without one the art paints one fill field, then one
// stroke field, with new blends and no effects (Appearance.h). Equal styles paint the same.
struct PathStyle {
  Color fill;
  Color stroke;
  double strokeWidth = 1;
  bool evenOdd = false;
  std::shared_ptr<const Appearance> appearance;

  friend bool operator==(const PathStyle& a, const PathStyle& b);
};

// The paint of art whose appearance has no paint field, no effect and a new blend: what a group
// starts with until a style is set on it.
PathStyle NoPaint();

}  // namespace host
