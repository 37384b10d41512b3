/*
 * Replaces a gradient-filled object with solid bands clipped by its own shape. ExpandGradientFill
 * settles the bounds and band count, MakeBands builds the clip group with colours from
 * GradientColorAt, and a stroke, which the clip would cut, is kept in a separate copy above. The
 * original is the source of both the mask and the stroke copy and the anchor for placing the
 * result, so it is disposed of last.
 */
#include "GradientExpansion.h"

#include <algorithm>

#include "ArtEditing.h"
#include "Bounds.h"
#include "Edit.h"
#include "ShapeResults.h"
#include "StrokeExpansion.h"

namespace host {
namespace {

constexpr int32_t kMostGradientSteps = 255;

// Whatever is not a channel comes from `from`, and channels are mixed without any conversion.
Color Mix(const Color& from, const Color& to, double share) {
  Color mixed = from;
  for (size_t i = 0; i < mixed.channels.size(); ++i)
    mixed.channels[i] = from.channels[i] + (to.channels[i] - from.channels[i]) * share;
  return mixed;
}

Polygon BandOf(const AIRealRect& bounds, int32_t band, int32_t bands) {
  const double width = bounds.right - bounds.left;
  // Each edge is worked out from the bounds rather than from the band before, so neighbours meet
  // exactly: at width 100 in 4 bands, band 1 runs from 25 to 50.
  const double left = bounds.left + width * band / bands;
  const double right = bounds.left + width * (band + 1) / bands;
  return {{left, bounds.top}, {right, bounds.top}, {right, bounds.bottom}, {left, bounds.bottom}};
}

// The clip group of the bands under the mask, at the paint order.
AIErr MakeBands(const ArtObject& art, const PathStyle& style, const AIRealRect& bounds, int32_t bands,
                int16_t paintOrder, ArtObject* prep) {
  DocumentObject& document = *art.document;
  ArtObject* clipGroup = nullptr;
  if (AIErr err = NewArt(document, ArtKind::Group, paintOrder, prep, &clipGroup)) return err;
  for (int32_t band = 0; band < bands; ++band) {
    PathStyle paint;
    // Five bands sample 0, 0.25, 0.5, 0.75 and 1, so both end colours appear; a single band would
    // divide zero by zero.
    paint.fill = GradientColorAt(*style.fill.gradient, bands == 1 ? 0.5 : static_cast<double>(band) / (bands - 1));
    if (MakeShape(document, {BandOf(bounds, band, bands)}, paint, kPlaceInsideOnBottom, clipGroup) == nullptr)
      return kBadParameterErr;
  }
  PathStyle unpainted;
  // The mask keeps the fill rule, so holes in the shape stay holes in the clip.
  unpainted.evenOdd = style.evenOdd;
  ArtObject* mask = nullptr;
  if (AIErr err = DuplicateWithPaint(art, unpainted, kPlaceInsideOnTop, clipGroup, &mask)) return err;
  SetFlags(*mask, mask->flags | kArtIsClipMask);
  Set(&document, clipGroup->As<GroupContent>().clipped, true);
  return kNoErr;
}

}  // namespace

bool FillsWithGradient(const ArtObject& art) {
  const PathStyle* style = art.StyleOf();
  return style != nullptr && style->fill.space == Color::Space::Gradient && !style->fill.gradient->stops.empty();
}

Color GradientColorAt(const GradientObject& gradient, double t) {
  const std::vector<GradientStop>& stops = gradient.stops;
  if (stops.empty()) return {};
  // The strict comparison puts the stop before `after` at or below t, so the divisor below is
  // above zero even when stops share a position. With stops at 0.2 and 0.6, t = 0.3 gives a share
  // of 0.25.
  auto after = std::find_if(stops.begin(), stops.end(), [t](const GradientStop& stop) { return stop.position > t; });
  if (after == stops.begin()) return after->color;
  if (after == stops.end()) return stops.back().color;
  const GradientStop& before = *(after - 1);
  return Mix(before.color, after->color, (t - before.position) / (after->position - before.position));
}

AIErr ExpandGradientFill(ArtObject& art, int32_t steps, ArtObject** strokeLeft) {
  *strokeLeft = nullptr;
  if (!FillsWithGradient(art)) return kNoErr;
  const std::optional<AIRealRect> bounds = ArtBounds(art, AIRealMatrix{}, BoundsKind::Geometric);
  if (!bounds) return kNoErr;
  // Not a clamp to the nearest limit: 0 steps gives 255 bands, not 1.
  const int32_t bands = steps >= 1 && steps <= kMostGradientSteps ? steps : kMostGradientSteps;
  const PathStyle style = *art.StyleOf();
  if (!PaintsStroke(art)) {
    if (AIErr err = MakeBands(art, style, *bounds, bands, kPlaceAbove, &art)) return err;
    return DisposeArt(art);
  }
  ArtObject* group = nullptr;
  if (AIErr err = NewArt(*art.document, ArtKind::Group, kPlaceAbove, &art, &group)) return err;
  if (AIErr err = MakeBands(art, style, *bounds, bands, kPlaceInsideOnTop, group)) return err;
  PathStyle strokeOnly = style;
  strokeOnly.fill = {};
  // Placed on top after the bands are in, which leaves the stroke in front of them.
  if (AIErr err = DuplicateWithPaint(art, strokeOnly, kPlaceInsideOnTop, group, strokeLeft)) return err;
  return DisposeArt(art);
}

}  // namespace host
