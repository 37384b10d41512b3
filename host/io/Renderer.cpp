#include "io/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "io/CairoSpace.h"
#include "io/InkExtents.h"
#include "io/PlacedFileDrawing.h"
#include "io/VectorDrawing.h"
#include "model/Appearance.h"
#include "model/Resources.h"
#include "model/SymbolExpansion.h"

namespace host::io {
namespace {

using Channels = std::array<double, 4>;

constexpr int kDeepestSymbol = 16;  // symbols placing symbols: deeper nesting is not drawn

int32_t ConverterCode(int16_t base) {
  switch (base) {
    case kRasterGray: return kGrayCode;
    case kRasterCMYK: return kCMYKCode;
    default: return kRGBCode;
  }
}

// White paper: full lightness, no ink.
Channels Paper(int16_t base) { return base == kRasterCMYK ? Channels{0, 0, 0, 0} : Channels{1, 1, 1, 0}; }

// Colours already in the target space are kept as they are: a CMYK ink stays that ink.
std::optional<Channels> Converted(int32_t from, const Channels& in, int16_t base, ColorConverter& colors) {
  if (from == ConverterCode(base)) return in;
  std::array<float, 4> source{};
  for (size_t i = 0; i < 4; ++i) source[i] = static_cast<float>(in[i]);
  std::array<float, 4> out{};
  if (colors.Convert(from, source, ConverterCode(base), out, nullptr) != kNoErr) return std::nullopt;
  return Channels{out[0], out[1], out[2], out[3]};
}

int32_t CustomCode(int16_t kind) {
  switch (kind) {
    case kCustomFourColor: return kCMYKCode;
    case kCustomThreeColor: return kRGBCode;
    default: return kLabCode;
  }
}

// The colour's channels in the target space; nothing for no colour, patterns and gradients. A
// custom colour's tint moves it towards the paper.
std::optional<Channels> ChannelsOf(const Color& color, int16_t base, ColorConverter& colors) {
  switch (color.space) {
    case Color::Space::Gray: return Converted(kGrayCode, color.channels, base, colors);
    case Color::Space::RGB: return Converted(kRGBCode, color.channels, base, colors);
    case Color::Space::CMYK: return Converted(kCMYKCode, color.channels, base, colors);
    case Color::Space::Custom: {
      if (color.custom == nullptr) return std::nullopt;
      const AICustomColor& definition = color.custom->definition;
      std::optional<Channels> full = Converted(
          CustomCode(definition.kind),
          {definition.values[0], definition.values[1], definition.values[2], definition.values[3]}, base, colors);
      if (!full) return std::nullopt;
      const Channels paper = Paper(base);
      for (size_t i = 0; i < 4; ++i) (*full)[i] += (paper[i] - (*full)[i]) * color.tint;
      return full;
    }
    default: return std::nullopt;
  }
}

// A number entry of a blend dictionary, integer or real; `otherwise` when it has none.
double RealEntry(const std::map<std::string, Value>& entries, const char* key, double otherwise) {
  const auto found = entries.find(key);
  if (found == entries.end()) return otherwise;
  if (const auto* integer = std::get_if<int32_t>(&found->second)) return *integer;
  if (const auto* real = std::get_if<double>(&found->second)) return std::isfinite(*real) ? *real : otherwise;
  return otherwise;
}

// Cairo's operator for a blending mode. Cairo blends red, green and blue as light: in RGB every
// mode is drawn; in grey (one channel) the modes that mix channels (hue, saturation, colour,
// luminosity) are drawn normal. CMYK channels are ink, the complement of light, so a mode is drawn
// as its counterpart on ink (multiply as screen, darken as lighten, dodge as burn); modes without
// one are drawn normal.
cairo_operator_t BlendOperator(double mode, int16_t base) {
  static constexpr std::array<cairo_operator_t, 16> kOnLight = {
      CAIRO_OPERATOR_OVER,          CAIRO_OPERATOR_MULTIPLY,       CAIRO_OPERATOR_SCREEN,
      CAIRO_OPERATOR_OVERLAY,       CAIRO_OPERATOR_SOFT_LIGHT,     CAIRO_OPERATOR_HARD_LIGHT,
      CAIRO_OPERATOR_COLOR_DODGE,   CAIRO_OPERATOR_COLOR_BURN,     CAIRO_OPERATOR_DARKEN,
      CAIRO_OPERATOR_LIGHTEN,       CAIRO_OPERATOR_DIFFERENCE,     CAIRO_OPERATOR_EXCLUSION,
      CAIRO_OPERATOR_HSL_HUE,       CAIRO_OPERATOR_HSL_SATURATION, CAIRO_OPERATOR_HSL_COLOR,
      CAIRO_OPERATOR_HSL_LUMINOSITY};
  static constexpr std::array<cairo_operator_t, 16> kOnInk = {
      CAIRO_OPERATOR_OVER,    CAIRO_OPERATOR_SCREEN,     CAIRO_OPERATOR_MULTIPLY,   CAIRO_OPERATOR_OVERLAY,
      CAIRO_OPERATOR_OVER,    CAIRO_OPERATOR_HARD_LIGHT, CAIRO_OPERATOR_COLOR_BURN, CAIRO_OPERATOR_COLOR_DODGE,
      CAIRO_OPERATOR_LIGHTEN, CAIRO_OPERATOR_DARKEN,     CAIRO_OPERATOR_OVER,       CAIRO_OPERATOR_OVER,
      CAIRO_OPERATOR_OVER,    CAIRO_OPERATOR_OVER,       CAIRO_OPERATOR_OVER,       CAIRO_OPERATOR_OVER};
  constexpr size_t kFirstMixingMode = 12;
  if (!(mode >= 0) || !(mode < static_cast<double>(kOnLight.size()))) return CAIRO_OPERATOR_OVER;
  const auto index = static_cast<size_t>(mode);
  if (base == kRasterCMYK) return kOnInk[index];
  if (base == kRasterGray && index >= kFirstMixingMode) return CAIRO_OPERATOR_OVER;
  return kOnLight[index];
}

// The dash lengths cairo is given: none unless they are finite, not below 0 and not all 0 (cairo
// refuses those and stops drawing).
int DrawnDashes(const StrokeStyle& stroke) {
  const int count = std::clamp<int>(stroke.dashCount, 0, kMaxDashes);
  double total = 0;
  for (int i = 0; i < count; ++i) {
    const double dash = stroke.dashes[static_cast<size_t>(i)];
    if (!(dash >= 0) || !std::isfinite(dash)) return 0;
    total += dash;
  }
  return total > 0 ? count : 0;
}

cairo_matrix_t CairoMatrix(const AIRealMatrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

bool SamePoint(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

// A piece whose control points lie on its anchors is a line: written as one, it is smaller in a
// vector file and quicker to draw.
void AppendPiece(cairo_t* cr, const Segment& from, const Segment& to) {
  if (SamePoint(from.out, from.anchor) && SamePoint(to.in, to.anchor)) cairo_line_to(cr, to.anchor.h, to.anchor.v);
  else cairo_curve_to(cr, from.out.h, from.out.v, to.in.h, to.in.v, to.anchor.h, to.anchor.v);
}

void AppendSegments(cairo_t* cr, const std::vector<Segment>& segments, bool closed) {
  if (segments.empty()) return;
  cairo_move_to(cr, segments[0].anchor.h, segments[0].anchor.v);
  for (size_t i = 1; i < segments.size(); ++i) AppendPiece(cr, segments[i - 1], segments[i]);
  if (!closed) return;
  AppendPiece(cr, segments.back(), segments[0]);
  cairo_close_path(cr);
}

// A vector surface keeps one region of everything drawn on its page and adds each operation to
// it at a cost that grows with the region: shapes that don't touch never merge, so a page of many
// small shapes costs the square of their number. Drawn in groups of a few hundred operations,
// the page adds each group's extents once. Groups open and close only between top-level objects
// outside any clip, where the drawing state is the page's own.
class PageGroups {
 public:
  explicit PageGroups(cairo_t* cr) : cr_(cr) { cairo_push_group(cr_); }

  // `drawn` counts the operations drawn on the page so far.
  void Between(int drawn) {
    if (drawn - opened_ < kOperationsPerGroup) return;
    End(drawn);
    cairo_push_group(cr_);
    opened_ = drawn;
  }

  // Closes the last group; an empty one is dropped, so that a page without art stays as it was.
  void End(int drawn) {
    if (drawn == opened_) return cairo_pattern_destroy(cairo_pop_group(cr_));
    cairo_pop_group_to_source(cr_);
    cairo_paint(cr_);
  }

 private:
  static constexpr int kOperationsPerGroup = 256;

  cairo_t* cr_;
  int opened_ = 0;
};

// One pass draws up to three channels of the target space into the red, green and blue of an
// ARGB surface: cairo composes each colour channel on its own, so every ink is composed alone.
// Given the page rectangle a tile shows, it leaves out the art whose ink can't reach it.
class PassDrawer {
 public:
  PassDrawer(cairo_t* cr, const RenderSettings& settings, int pass, ColorConverter& colors, InkExtents& extents,
             std::optional<AIRealRect> shown = std::nullopt, PageGroups* pageGroups = nullptr)
      : cr_(cr),
        base_(static_cast<int16_t>(settings.space & ~kRasterAlphaFlag)),
        pass_(pass),
        colors_(colors),
        extents_(extents),
        shown_(shown),
        pageGroups_(pageGroups) {}

  void Draw(const ArtObject& art) {
    if ((art.flags & kArtHidden) != 0 || (art.IsLayerGroup() && !art.layer->visible)) return;
    // Inside a symbol the art is in the definition's coordinates: the instance was weighed whole.
    if (shown_ && symbolDepth_ == 0 && !extents_.Reaches(art, *shown_)) return;
    switch (art.kind) {
      case ArtKind::Group: DrawGroup(art); break;
      case ArtKind::Path: DrawPath(art); break;
      case ArtKind::CompoundPath: DrawCompound(art); break;
      case ArtKind::Text: DrawText(art); break;
      case ArtKind::Raster: DrawRaster(art.As<RasterContent>()); break;
      case ArtKind::Symbol: DrawSymbol(art); break;
      case ArtKind::Placed: DrawPlaced(art.As<PlacedContent>()); break;
    }
    ++drawn_;
  }

  int Drawn() const { return drawn_; }

  void SetSource(const Channels& channels, double opacity = 1) {
    const Channels pass = PassChannels(channels);
    cairo_set_source_rgba(cr_, pass[0], pass[1], pass[2], opacity);
  }

 private:
  // The channels this pass draws, as red, green and blue.
  Channels PassChannels(const Channels& channels) const {
    const size_t first = 3 * static_cast<size_t>(pass_);
    const auto at = [&](size_t i) { return first + i < 4 ? channels[first + i] : 0.0; };
    return {at(0), at(1), at(2), 0};
  }

  void DrawChildren(const ArtObject& group, bool skipMasks) {
    for (const ArtObject* child = group.lastChild; child != nullptr; child = child->prev) {
      if (skipMasks && (child->flags & kArtIsClipMask) != 0) continue;
      Draw(*child);
      if (group.IsLayerGroup() && clipDepth_ == 0 && pageGroups_ != nullptr) pageGroups_->Between(drawn_);
    }
  }

  void DrawGroup(const ArtObject& group) {
    if (!group.As<GroupContent>().clipped) return DrawChildren(group, false);
    cairo_save(cr_);
    cairo_new_path(cr_);
    for (const ArtObject* child = group.firstChild; child != nullptr; child = child->next)
      if ((child->flags & kArtIsClipMask) != 0) AppendOutline(*child);
    cairo_clip(cr_);
    ++clipDepth_;
    DrawChildren(group, true);
    --clipDepth_;
    cairo_restore(cr_);
  }

  // The outline a clipping path gives: paths, the paths of compound paths and groups.
  void AppendOutline(const ArtObject& art) {
    if (art.kind == ArtKind::Path) {
      const PathContent& path = art.As<PathContent>();
      AppendSegments(cr_, path.segments, path.closed);
      return;
    }
    if (art.IsContainer())
      for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next) AppendOutline(*child);
  }

  void DrawPath(const ArtObject& art) {
    const PathContent& path = art.As<PathContent>();
    if (path.guide) return;
    cairo_new_path(cr_);
    AppendSegments(cr_, path.segments, path.closed);
    Paint(path.style);
  }

  void DrawCompound(const ArtObject& art) {
    cairo_new_path(cr_);
    AppendOutline(art);
    Paint(art.As<CompoundContent>().style);
  }

  // Every visible fill and stroke of the style's appearance, back-most first, over the current path.
  void Paint(const PathStyle& style) {
    const Appearance appearance = AppearanceOf(style);
    for (const PaintField& field : appearance.paintFields)
      if (field.visible && SetPaint(field)) field.fill ? FillPath(field) : StrokePath(field.stroke);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr_);
  }

  // The field's colour, opacity and blending mode as the source; false when it paints nothing.
  bool SetPaint(const PaintField& field) {
    const std::map<std::string, Value>& blend = BlendEntries(field.blend);
    const double opacity = field.blend.on ? std::clamp(RealEntry(blend, "Opacity", 1), 0.0, 1.0) : 1;
    if (field.color.space == Color::Space::Gradient) {
      if (!SetGradient(*field.color.gradient, opacity)) return false;
    } else {
      const std::optional<Channels> channels = ChannelsOf(field.color, base_, colors_);
      if (!channels) return false;
      SetSource(*channels, opacity);
    }
    cairo_set_operator(cr_, BlendOperator(field.blend.on ? RealEntry(blend, "Mode", 0) : 0, base_));
    return true;
  }

  // The stand-in keeps no gradient vector: the gradient runs left to right across the path's
  // bounds, its stops taken into the target space.
  bool SetGradient(const GradientObject& gradient, double opacity) {
    if (gradient.stops.empty()) return false;
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cr_, &left, &top, &right, &bottom);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(left, 0, right, 0);
    for (const GradientStop& stop : gradient.stops) {
      const Channels channels = ChannelsOf(stop.color, base_, colors_).value_or(Paper(base_));
      const Channels pass = PassChannels(channels);
      cairo_pattern_add_color_stop_rgba(pattern, stop.position, pass[0], pass[1], pass[2], opacity);
    }
    cairo_set_source(cr_, pattern);
    cairo_pattern_destroy(pattern);
    return true;
  }

  void FillPath(const PaintField& field) {
    cairo_set_fill_rule(cr_, field.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(cr_);
  }

  void StrokePath(const StrokeStyle& stroke) {
    if (!(stroke.width > 0)) return;
    cairo_set_line_width(cr_, stroke.width);
    cairo_set_line_cap(cr_, stroke.cap == 1   ? CAIRO_LINE_CAP_ROUND
                            : stroke.cap == 2 ? CAIRO_LINE_CAP_SQUARE
                                              : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, stroke.join == 1   ? CAIRO_LINE_JOIN_ROUND
                             : stroke.join == 2 ? CAIRO_LINE_JOIN_BEVEL
                                                : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr_, std::max(1.0, stroke.miterLimit));
    const int dashes = DrawnDashes(stroke);
    cairo_set_dash(cr_, stroke.dashes.data(), dashes, 0);
    cairo_stroke_preserve(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
  }

  // Text is drawn as the outlines its glyphs would be outlined to.
  void DrawText(const ArtObject& frame) {
    if (const ArtObject* outlines = extents_.TextOutlines(frame)) DrawChildren(*outlines, false);
  }

  void DrawRaster(const RasterContent& raster) {
    const RasterPixels& pixels = raster.pixels;
    if (pixels.Empty() || RasterChannels(pixels.space) == 0) return;
    cairo_save(cr_);
    if (MoveIntoPlacement(cr_, raster.placement.matrix, raster.placement.rect, pixels.width, pixels.height))
      FillWithPixels(pixels);
    cairo_restore(cr_);
  }

  // Fills the user space's rectangle from (0, 0) to the raster's size with its pixels.
  void FillWithPixels(const RasterPixels& pixels) {
    cairo_surface_t* image = RasterSurface(pixels);
    if (image == nullptr) return;
    cairo_set_source_surface(cr_, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr_, 0, 0, pixels.width, pixels.height);
    cairo_fill(cr_);
    cairo_surface_destroy(image);
  }

  // The raster's pixels as this pass's channels, premultiplied; converted pixel colours are
  // remembered, since rasters repeat colours.
  cairo_surface_t* RasterSurface(const RasterPixels& pixels) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width),
                                                        static_cast<int>(pixels.height));
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return nullptr;
    }
    cairo_surface_flush(image);
    const int channels = RasterChannels(pixels.space);
    const bool alpha = HasAlpha(pixels.space);
    const auto rasterBase = static_cast<int16_t>(pixels.space & ~kRasterAlphaFlag);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    std::map<uint32_t, Channels> known;
    const uint8_t* sample = pixels.samples->data();
    for (uint32_t y = 0; y < pixels.height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (uint32_t x = 0; x < pixels.width; ++x, sample += channels) {
        const uint32_t a = alpha ? sample[0] : 255U;
        const uint8_t* colour = alpha ? sample + 1 : sample;
        row[x] = PassPixel(PixelColor(colour, rasterBase, known), a);
      }
    }
    cairo_surface_mark_dirty(image);
    return image;
  }

  // A pixel of this pass's channels of the colour at the alpha, premultiplied.
  uint32_t PassPixel(const Channels& colour, uint32_t alpha) const {
    const Channels pass = PassChannels(colour);
    uint32_t argb = alpha << 24U;
    for (size_t i = 0; i < 3; ++i)
      argb |= static_cast<uint32_t>(std::lround(std::clamp(pass[i], 0.0, 1.0) * alpha)) << (16U - 8U * i);
    return argb;
  }

  // Placed files draw in RGB: straight onto an RGB target, else into a group, inside the
  // placement, whose pixels are then taken into this pass's channels.
  void DrawPlaced(const PlacedContent& placed) {
    if (base_ == kRasterRGB) return DrawPlacedFile(cr_, placed);
    const cairo_matrix_t matrix = CairoMatrix(placed.placement.matrix);
    const AIRealRect& rect = placed.placement.rect;
    cairo_save(cr_);
    cairo_matrix_t page{};
    cairo_get_matrix(cr_, &page);
    if (!MoveUserSpace(cr_, matrix)) {
      cairo_restore(cr_);
      return;
    }
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.left, rect.bottom, rect.right - rect.left, rect.top - rect.bottom);
    cairo_set_matrix(cr_, &page);
    cairo_clip(cr_);
    cairo_push_group(cr_);
    DrawPlacedFile(cr_, placed);
    cairo_pattern_t* group = cairo_pop_group(cr_);
    if (IntoPassChannels(group)) {
      cairo_set_source(cr_, group);
      cairo_paint(cr_);
    }
    cairo_pattern_destroy(group);
    cairo_restore(cr_);
  }

  bool IntoPassChannels(cairo_pattern_t* group) {
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
      return false;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::map<uint32_t, Channels> known;
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        const uint32_t a = row[x] >> 24U;
        if (a == 0) continue;
        std::array<uint8_t, 3> rgb{};
        for (size_t i = 0; i < 3; ++i)
          rgb[i] = static_cast<uint8_t>(std::min(255U, (((row[x] >> (16U - 8U * i)) & 0xFFU) * 255 + a / 2) / a));
        row[x] = PassPixel(PixelColor(rgb.data(), kRasterRGB, known), a);
      }
    }
    cairo_surface_mark_dirty(surface);
    return true;
  }

  Channels PixelColor(const uint8_t* colour, int16_t rasterBase, std::map<uint32_t, Channels>& known) {
    const int count = RasterChannels(rasterBase);
    Channels values{};
    uint32_t key = 0;
    for (int i = 0; i < count; ++i) {
      values[static_cast<size_t>(i)] = colour[i] / 255.0;
      key = (key << 8U) | colour[i];
    }
    if (rasterBase == base_) return values;
    auto found = known.find(key);
    if (found != known.end()) return found->second;
    const Channels converted = Converted(ConverterCode(rasterBase), values, base_, colors_).value_or(Paper(base_));
    known.emplace(key, converted);
    return converted;
  }

  void DrawSymbol(const ArtObject& instance) {
    const SymbolContent& content = instance.As<SymbolContent>();
    const SymbolObject* symbol = instance.document->symbols.Find(content.symbol);
    if (symbol == nullptr || symbol->definition == nullptr || symbolDepth_ >= kDeepestSymbol) return;
    const cairo_matrix_t matrix = CairoMatrix(InstanceMatrix(*symbol->definition, content.placement));
    cairo_save(cr_);
    if (MoveUserSpace(cr_, matrix)) {
      ++symbolDepth_;
      DrawChildren(*symbol->definition, false);
      --symbolDepth_;
    }
    cairo_restore(cr_);
  }

  cairo_t* cr_;
  int16_t base_;
  int pass_;
  ColorConverter& colors_;
  InkExtents& extents_;
  std::optional<AIRealRect> shown_;
  PageGroups* pageGroups_;
  int symbolDepth_ = 0;
  int clipDepth_ = 0;
  int drawn_ = 0;  // objects drawn
};

// Whether anything above the art hides it: a hidden group or a hidden layer.
bool ShownWithAncestors(const ArtObject& art) {
  for (const ArtObject* above = art.parent; above != nullptr; above = above->parent)
    if ((above->flags & kArtHidden) != 0 || (above->IsLayerGroup() && !above->layer->visible)) return false;
  return true;
}

// Pixels of the surface the renderer draws into, 64 MiB: a larger area is drawn a tile at a time,
// each tile's pass copied out before the next is drawn into the same surface, so that no surface
// of the whole area is held beside its samples.
constexpr uint64_t kTilePixels = uint64_t{16} << 20U;
// Cairo's limit on an image surface's side.
constexpr uint32_t kLargestSurfaceSide = 32767;
// Pixels drawn around a tile and not copied, where the area has more than one tile across or
// down: cairo cuts paths at the surface's edges, which moves anti-aliased edges near them.
constexpr uint32_t kTileOverlap = 64;
static_assert(kTilePixels / kLargestSurfaceSide > uint64_t{2} * kTileOverlap, "a tile of the widest surface has rows");

// The tiles along one side of the area: their length and the pixels drawn before and after each.
struct TileSpan {
  uint32_t length = 0;
  uint32_t overlap = 0;
};

// One tile when the side fits in a surface of `most` pixels, else tiles that overlap.
TileSpan SpanAlong(uint32_t side, uint32_t most) {
  if (side <= most) return {side, 0};
  return {most - 2 * kTileOverlap, kTileOverlap};
}

// A rectangle of the area's pixels, from its top-left corner, drawn with the overlaps around it.
struct Tile {
  uint32_t left = 0;
  uint32_t top = 0;
  uint32_t columns = 0;
  uint32_t rows = 0;
  uint32_t overlapX = 0;
  uint32_t overlapY = 0;
};

// Copies a pass's channels of the tile out of the surface into the samples, undoing cairo's
// premultiplied alpha; the first pass also gives the alpha sample.
void CopyPass(cairo_surface_t* surface, int pass, const RasterPixels& pixels, const Tile& tile,
              std::vector<uint8_t>& samples) {
  cairo_surface_flush(surface);
  const int channels = RasterChannels(pixels.space);
  const bool alpha = HasAlpha(pixels.space);
  const int colourChannels = channels - (alpha ? 1 : 0);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const size_t firstColour = (alpha ? 1 : 0) + static_cast<size_t>(3 * pass);
  for (uint32_t y = 0; y < tile.rows; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(tile.overlapY + y) * stride) + tile.overlapX;
    // Plain pointers: every pixel of the largest rasters passes here, also in unoptimised builds.
    uint8_t* pixel =
        samples.data() + (static_cast<size_t>(tile.top + y) * pixels.width + tile.left) * static_cast<size_t>(channels);
    for (uint32_t x = 0; x < tile.columns; ++x, pixel += channels) {
      const uint32_t argb = row[x];
      const uint32_t a = argb >> 24U;
      if (alpha && pass == 0) pixel[0] = static_cast<uint8_t>(a);
      for (int i = 0; i < 3 && 3 * pass + i < colourChannels; ++i) {
        const uint32_t premultiplied = (argb >> (16U - 8U * static_cast<uint32_t>(i))) & 0xFFU;
        const uint32_t value = a == 255 ? premultiplied
                               : a == 0 ? 0
                                        : std::min(255U, (premultiplied * 255 + a / 2) / a);
        pixel[firstColour + static_cast<size_t>(i)] = static_cast<uint8_t>(value);
      }
    }
  }
}

// What every tile of one area is drawn from: the art, the settings, and the ink extents and text
// outlines found once for all the tiles.
struct AreaDrawing {
  const std::vector<const ArtObject*>& arts;
  const RenderSettings& settings;
  ColorConverter& colors;
  InkExtents extents;
};

// Pixels around the surface within which art is drawn: anti-aliasing reaches a pixel beyond ink.
constexpr double kShownSlack = 2;

// The page rectangle the surface shows when it holds the tile with its overlaps, and the slack.
AIRealRect ShownArea(cairo_surface_t* surface, const Tile& tile, const RenderSettings& settings) {
  const double point = 72 / settings.resolution;
  const double left = static_cast<double>(tile.left) - tile.overlapX - kShownSlack;
  const double top = static_cast<double>(tile.top) - tile.overlapY - kShownSlack;
  const double right = left + cairo_image_surface_get_width(surface) + 2 * kShownSlack;
  const double bottom = top + cairo_image_surface_get_height(surface) + 2 * kShownSlack;
  const AIRealRect& area = settings.area;
  return {area.left + left * point, area.top - top * point, area.left + right * point, area.top - bottom * point};
}

// Draws one pass of the tile with its overlaps into the surface, cleared or painted as paper
// first: the page moved by whole pixels, so that every pixel is drawn as in one surface of the
// whole area; art whose ink can't reach the surface is left out. False when cairo has no memory
// for it.
bool DrawTile(cairo_surface_t* surface, const Tile& tile, int pass, AreaDrawing& drawing) {
  cairo_t* cr = cairo_create(surface);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    return false;
  }
  const RenderSettings& settings = drawing.settings;
  cairo_set_antialias(cr, settings.antiAlias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  // Page points, y up, onto pixels from the top-left corner of the tile's overlaps.
  const double pixelsPerPoint = settings.resolution / 72;
  cairo_translate(cr, static_cast<double>(tile.overlapX) - tile.left, static_cast<double>(tile.overlapY) - tile.top);
  cairo_scale(cr, pixelsPerPoint, -pixelsPerPoint);
  cairo_translate(cr, -settings.area.left, -settings.area.top);
  PassDrawer drawer(cr, settings, pass, drawing.colors, drawing.extents, ShownArea(surface, tile, settings));
  if (HasAlpha(settings.space)) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else {
    drawer.SetSource(Paper(static_cast<int16_t>(settings.space & ~kRasterAlphaFlag)));
    cairo_paint(cr);
  }
  for (auto art = drawing.arts.rbegin(); art != drawing.arts.rend(); ++art)
    if (ShownWithAncestors(**art)) drawer.Draw(**art);
  cairo_destroy(cr);
  return true;
}

}  // namespace

AIErr RenderArt(const std::vector<const ArtObject*>& arts, const RenderSettings& settings, ColorConverter& colors,
                RasterPixels& pixels) {
  uint32_t width = 0;
  uint32_t height = 0;
  if (AIErr err = RenderSize(settings, width, height)) return err;
  const TileSpan across = SpanAlong(width, kLargestSurfaceSide);
  const uint32_t surfaceColumns = across.length + 2 * across.overlap;
  const TileSpan down =
      SpanAlong(height, static_cast<uint32_t>(std::min<uint64_t>(kTilePixels / surfaceColumns, kLargestSurfaceSide)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(surfaceColumns),
                                                        static_cast<int>(down.length + 2 * down.overlap));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return kOutOfMemoryErr;
  }
  RasterPixels made{settings.space, width, height, nullptr};
  auto samples = NewSamples(uint64_t{width} * height * RasterChannels(settings.space));
  const int passes = (RasterChannels(static_cast<int16_t>(settings.space & ~kRasterAlphaFlag)) + 2) / 3;
  AreaDrawing drawing{arts, settings, colors, {}};
  bool drawn = true;
  for (uint32_t top = 0; drawn && top < height; top += down.length)
    for (uint32_t left = 0; drawn && left < width; left += across.length)
      for (int pass = 0; drawn && pass < passes; ++pass) {
        const Tile tile{
            left,           top,         std::min(across.length, width - left), std::min(down.length, height - top),
            across.overlap, down.overlap};
        drawn = DrawTile(surface, tile, pass, drawing);
        if (drawn) CopyPass(surface, pass, made, tile, *samples);
      }
  cairo_surface_destroy(surface);
  if (!drawn) return kOutOfMemoryErr;
  made.samples = std::move(samples);
  pixels = std::move(made);
  return kNoErr;
}

PixelExtent AreaPixels(const RenderSettings& settings) {
  const double scale = settings.resolution / 72;
  return {std::ceil((settings.area.right - settings.area.left) * scale - 1e-6),
          std::ceil((settings.area.top - settings.area.bottom) * scale - 1e-6)};
}

uint64_t LargestRenderedPixels(int16_t space) {
  const int channels = RasterChannels(space);
  return channels == 0 ? 0 : kRasterSampleBudget / static_cast<uint64_t>(channels);
}

AIErr RenderSize(const RenderSettings& settings, uint32_t& width, uint32_t& height) {
  if (!(settings.resolution > 0) || !std::isfinite(settings.resolution)) return kBadParameterErr;
  if (RasterChannels(settings.space) == 0) return kBadParameterErr;
  const PixelExtent size = AreaPixels(settings);
  if (!(size.width >= 1) || !(size.height >= 1)) return kBadParameterErr;
  if (size.width > kLargestRenderedSide || size.height > kLargestRenderedSide) return kOutOfMemoryErr;
  const auto w = static_cast<uint64_t>(size.width);
  const auto h = static_cast<uint64_t>(size.height);
  if (AIErr err = CheckRasterSize(settings.space, w, h)) return err;
  width = static_cast<uint32_t>(w);
  height = static_cast<uint32_t>(h);
  return kNoErr;
}

void DrawDocumentVectors(cairo_t* cr, const DocumentObject& document, ColorConverter& colors, bool inGroups) {
  RenderSettings settings;
  settings.space = kRasterRGB;
  std::optional<PageGroups> groups;
  if (inGroups) groups.emplace(cr);
  InkExtents extents;
  PassDrawer drawer(cr, settings, 0, colors, extents, std::nullopt, groups ? &*groups : nullptr);
  for (const ArtObject* layer = document.Root().lastChild; layer != nullptr; layer = layer->prev) drawer.Draw(*layer);
  if (groups) groups->End(drawer.Drawn());
}

AIErr RenderDocument(const DocumentObject& document, const RenderSettings& settings, ColorConverter& colors,
                     RasterPixels& pixels) {
  std::vector<const ArtObject*> layers;
  for (const ArtObject* layer = document.Root().firstChild; layer != nullptr; layer = layer->next)
    layers.push_back(layer);
  return RenderArt(layers, settings, colors, pixels);
}

}  // namespace host::io
