#include "ColorValues.h"

#include <algorithm>

namespace host {
namespace {

struct KindSpace {
  int16_t kind;
  Color::Space space;
  size_t channels;
};

constexpr KindSpace kKinds[] = {
    {kNoColorKind, Color::Space::None, 0},
    {kGrayColorKind, Color::Space::Gray, 1},
    {kRGBColorKind, Color::Space::RGB, 3},
    {kProcessColorKind, Color::Space::CMYK, 4},
};

bool IsFraction(double value) { return value >= 0 && value <= 1; }  // false for not-a-number

}  // namespace

AIColor ToAIColor(const Color& color) {
  for (const KindSpace& entry : kKinds) {
    if (entry.space != color.space) continue;
    AIColor out;
    out.kind = entry.kind;
    std::copy_n(color.channels.begin(), entry.channels, out.values.begin());
    return out;
  }
  return {};
}

std::optional<Color> FromAIColor(const AIColor& color) {
  for (const KindSpace& entry : kKinds) {
    if (entry.kind != color.kind) continue;
    Color out;
    out.space = entry.space;
    if (!std::all_of(color.values.begin(), color.values.begin() + entry.channels, IsFraction)) return std::nullopt;
    std::copy_n(color.values.begin(), entry.channels, out.channels.begin());
    return out;
  }
  return std::nullopt;
}

}  // namespace host
