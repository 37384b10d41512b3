/*
 * Translates colours, path styles, fill styles and stroke styles between the plug-in interface's
 * structures and the model's. One constant table pairs colour kinds with model spaces, and both
 * directions read it. Conversions to the interface always give a value, while those from it check
 * their input and return nullopt for what they refuse. The style conversions are built on the
 * colour ones, so a refused colour refuses the whole style. Colours that name a resource are
 * accepted only if the given document holds it.
 */
#include "ColorValues.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

struct KindSpace {
  int16_t kind;
  Color::Space space;
  // How many leading values of the colour are in use; only these are range-checked and copied. It
  // is 0 where the colour is none or a resource.
  size_t channels;
};

// Each kind and each space stands here once, so a lookup either way finds the same row. A kind
// without a row is refused by FromAIColor; a space without one becomes a default AIColor.
constexpr KindSpace kKinds[] = {
    {kNoColorKind, Color::Space::None, 0},           {kGrayColorKind, Color::Space::Gray, 1},
    {kRGBColorKind, Color::Space::RGB, 3},           {kProcessColorKind, Color::Space::CMYK, 4},
    {kCustomColorKind, Color::Space::Custom, 0},     {kPatternColorKind, Color::Space::Pattern, 0},
    {kGradientColorKind, Color::Space::Gradient, 0},
};

bool IsFraction(double value) { return value >= 0 && value <= 1; }  // false for not-a-number

const KindSpace* EntryOf(int16_t kind) {
  for (const KindSpace& entry : kKinds)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

// Whether the colour's resource, if its space has one, is live in the document.
// Without a document no resource is.
bool ResourceIsLive(const Color& color, const DocumentObject* document) {
  switch (color.space) {
    case Color::Space::Custom:
      // The tint is checked here because only custom colours use it; a bad tint in any other
      // colour does no harm.
      return document != nullptr && document->customColors.Contains(color.custom) && IsFraction(color.tint);
    case Color::Space::Pattern: return document != nullptr && document->patterns.Contains(color.pattern);
    case Color::Space::Gradient: return document != nullptr && document->gradients.Contains(color.gradient);
    default: return true;
  }
}

// The model keeps no colour for a paint switched off: it paints nothing, like the kind none.
std::optional<Color> PaintOf(bool on, const AIColor& color, const DocumentObject& document) {
  // The colour of a paint switched off isn't checked, so leftover values in it can't make the
  // style fail.
  if (!on) return Color{};
  return FromAIColor(color, document);
}

}  // namespace

AIColor ToAIColor(const Color& color) {
  for (const KindSpace& entry : kKinds) {
    if (entry.space != color.space) continue;
    AIColor out;
    out.kind = entry.kind;
    // Values beyond the space's channels keep the defaults of AIColor: a grey colour fills one.
    std::copy_n(color.channels.begin(), entry.channels, out.values.begin());
    if (color.space == Color::Space::Custom) {
      out.custom = color.custom;
      out.tint = color.tint;
    }
    if (color.space == Color::Space::Pattern) out.pattern = color.pattern;
    if (color.space == Color::Space::Gradient) out.gradient = color.gradient;
    return out;
  }
  return {};
}

std::optional<Color> FromAIColor(const AIColor& color, const DocumentObject& document) {
  return FromAIColor(color, &document);
}

std::optional<Color> FromAIColor(const AIColor& color, const DocumentObject* document) {
  const KindSpace* entry = EntryOf(color.kind);
  if (entry == nullptr) return std::nullopt;
  Color out;
  out.space = entry->space;
  // Looks only at channels in use: a grey of 0.5 passes whatever the second value is, while an RGB
  // with 1.2 among its three values is refused.
  if (!std::all_of(color.values.begin(), color.values.begin() + entry->channels, IsFraction)) return std::nullopt;
  std::copy_n(color.values.begin(), entry->channels, out.channels.begin());
  if (out.space == Color::Space::Custom) {
    out.custom = ObjectOf(color.custom);
    out.tint = color.tint;
  }
  if (out.space == Color::Space::Pattern) out.pattern = ObjectOf(color.pattern);
  if (out.space == Color::Space::Gradient) out.gradient = ObjectOf(color.gradient);
  // Comes last because it reads the space, resource and tint set above. Colours without a resource
  // pass even when the document is null.
  if (!ResourceIsLive(out, document)) return std::nullopt;
  return out;
}

AIPathStyle ToAIPathStyle(const PathStyle& style) {
  AIPathStyle out;
  // The model has no switch for a paint, so on or off follows from the space. A fill passed in as
  // on with the kind none therefore comes back as off.
  out.fillOn = style.fill.space != Color::Space::None;
  out.fillColor = ToAIColor(style.fill);
  out.strokeOn = style.stroke.space != Color::Space::None;
  out.strokeColor = ToAIColor(style.stroke);
  out.strokeWidth = style.strokeWidth;
  out.evenOdd = style.evenOdd;
  return out;
}

std::optional<PathStyle> FromAIPathStyle(const AIPathStyle& style, const DocumentObject& document) {
  std::optional<Color> fill = PaintOf(style.fillOn, style.fillColor, document);
  std::optional<Color> stroke = PaintOf(style.strokeOn, style.strokeColor, document);
  // The finite test is needed beside the comparison, since not-a-number < 0 is false and infinity
  // isn't negative. A width of 0 is accepted.
  if (!fill || !stroke || !std::isfinite(style.strokeWidth) || style.strokeWidth < 0) return std::nullopt;
  return PathStyle{*fill, *stroke, style.strokeWidth, style.evenOdd, {}};
}

AIStrokeStyle ToAIStrokeStyle(const Color& color, bool overprint, const StrokeStyle& stroke) {
  AIStrokeStyle out{ToAIColor(color), overprint, stroke.width, {}, stroke.cap, stroke.join, stroke.miterLimit};
  out.dash.length = stroke.dashCount;
  // Copies the whole array, also entries past dash.length; the length tells the reader how many
  // count. The values are narrowed to float.
  for (size_t i = 0; i < stroke.dashes.size(); ++i) out.dash.array[i] = static_cast<float>(stroke.dashes[i]);
  return out;
}

std::optional<StrokeStyle> FromAIStrokeStyle(const AIStrokeStyle& style) {
  // Must come before the loop below, which uses the length as its bound on a fixed number of
  // dashes.
  if (style.dash.length < 0 || style.dash.length > kMaxDashes) return std::nullopt;
  StrokeStyle stroke;
  stroke.width = style.width;
  stroke.dashCount = style.dash.length;
  // Only the dashes within the length are taken; the others keep the defaults of StrokeStyle.
  for (int i = 0; i < style.dash.length; ++i)
    stroke.dashes[static_cast<size_t>(i)] = style.dash.array[static_cast<size_t>(i)];
  stroke.cap = style.cap;
  stroke.join = style.join;
  stroke.miterLimit = style.miterLimit;
  return stroke;
}

AIFillStyle ToAIFillStyle(const FillStyleEntry& entry) { return AIFillStyle{ToAIColor(entry.color), entry.overprint}; }

// The document may be null here; then custom colours, patterns and gradients are refused and the
// other kinds still convert.
std::optional<FillStyleEntry> FromAIFillStyle(const AIFillStyle& style, const DocumentObject* document) {
  std::optional<Color> color = FromAIColor(style.color, document);
  if (!color) return std::nullopt;
  return FillStyleEntry{*color, style.overprint};
}

AIStrokeStyle ToAIStrokeStyle(const StrokeStyleEntry& entry) {
  return ToAIStrokeStyle(entry.color, entry.overprint, entry.stroke);
}

std::optional<StrokeStyleEntry> FromAIStrokeStyle(const AIStrokeStyle& style, const DocumentObject* document) {
  std::optional<Color> color = FromAIColor(style.color, document);
  std::optional<StrokeStyle> stroke = FromAIStrokeStyle(style);
  // Colour and stroke are converted separately, and either one failing refuses the entry, so no
  // half-filled entry is returned.
  if (!color || !stroke) return std::nullopt;
  return StrokeStyleEntry{*color, style.overprint, *stroke};
}

}  // namespace host
