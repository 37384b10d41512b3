#include "RasterBackground.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "AIRealMath.h"
#include "ExportRectangles.h"
#include "PaddingData.h"
#include "art/ArtBounds.h"
#include "base/JsonReaders.h"
#include "styles/PFieldColor.h"

namespace {

constexpr double kDefaultBackgroundResolution = 72;
// Three pixels at 72 pixels per inch, in points: the margin the writers cut off again. The
// resolution already holds the document's scale factor, so three pixels at it are 216 / resolution.
constexpr double kMarginPointsAt72 = 216;

struct BackgroundFrame {
  AIDoubleRect padding;
  AIDoubleRect bleed;
};

// The rectangle grown by the record's edges times the factor and by the margins.
AIDoubleRect Grown(const AIDoubleRect& rect, const PaddingData& edges, double factor, const PaddingData& margins) {
  return {rect.left - factor * edges.left - margins.left, rect.top + factor * edges.top + margins.top,
          rect.right + factor * edges.right + margins.right, rect.bottom - factor * edges.bottom - margins.bottom};
}

// Edge by edge, the margin goes to the padding where it reaches further than the bleed, else to
// the bleed.
BackgroundFrame FrameAround(const AIDoubleRect& measured, const PaddingData& bleed, const PaddingData& padding,
                            double factor, double resolution) {
  const double margin = kMarginPointsAt72 / resolution;
  PaddingData bleedMargins;
  PaddingData paddingMargins;
  for (double PaddingData::*edge : {&PaddingData::left, &PaddingData::right, &PaddingData::top, &PaddingData::bottom}) {
    PaddingData& larger = padding.*edge > bleed.*edge ? paddingMargins : bleedMargins;
    larger.*edge = margin;
  }
  return {AlignRectangleToPixelGrid(Grown(measured, padding, factor, paddingMargins), resolution),
          AlignRectangleToPixelGrid(Grown(measured, bleed, factor, bleedMargins), resolution)};
}

// The parts of the padding rectangle beyond the bleed rectangle: left and right over the padding's
// full height, then top and bottom over its full width.
std::vector<AIDoubleRect> PaddingStrips(const BackgroundFrame& frame) {
  const AIDoubleRect& pad = frame.padding;
  const AIDoubleRect& bleed = frame.bleed;
  std::vector<AIDoubleRect> strips;
  if (pad.left < bleed.left) strips.push_back({pad.left, pad.top, bleed.left, pad.bottom});
  if (pad.right > bleed.right) strips.push_back({bleed.right, pad.top, pad.right, pad.bottom});
  if (pad.top > bleed.top) strips.push_back({pad.left, pad.top, pad.right, bleed.top});
  if (pad.bottom < bleed.bottom) strips.push_back({pad.left, bleed.bottom, pad.right, pad.bottom});
  return strips;
}

// A rectangle in the background colour on top of the layer's contents; null on failure.
AIArtHandle ColouredRectangle(const AIDoubleRect& rect, AILayerHandle layer, const nlohmann::json& job) {
  AIArtHandle art = InsertBounds(rect, layer);
  if (art == nullptr || !ApplyColorSimpleStyle(art, job)) return nullptr;
  return art;
}

AILayerHandle NewLayer(int16_t paintOrder) {
  AILayerHandle layer = nullptr;
  if (sAILayer->InsertLayer(nullptr, paintOrder, &layer) != kNoErr) return nullptr;
  return layer;
}

PFieldColor BackgroundColor(const nlohmann::json& job) {
  if (!ExistsInJSON(job, "background")) return {};
  bool found = false;
  PFieldColor color(job.at("background"), found);
  return found ? color : PFieldColor{};
}

}  // namespace

AIArtHandle MakeBoundsBackground(const nlohmann::json& job, const AIDoubleRect& measured, double paddingFactor,
                                 AIDoubleRect& rasterBounds) {
  double resolution = kDefaultBackgroundResolution;
  SafeReadFromJSON(job, "resolution", resolution);
  if (resolution == 0) return nullptr;
  const BackgroundFrame frame =
      FrameAround(measured, PaddingData(job, "bleed"), PaddingData(job, "padding"), paddingFactor, resolution);
  if (sAIRealMath->UnionRects(&frame.padding, &frame.bleed, &rasterBounds) != kNoErr) return nullptr;

  const AILayerHandle bottom = NewLayer(kPlaceBelowAll);
  AIArtHandle background = bottom != nullptr ? ColouredRectangle(frame.padding, bottom, job) : nullptr;
  if (background == nullptr) return nullptr;
  const AILayerHandle top = NewLayer(kPlaceAboveAll);
  if (top == nullptr) return nullptr;
  for (const AIDoubleRect& strip : PaddingStrips(frame))
    if (ColouredRectangle(strip, top, job) == nullptr) return nullptr;
  return background;
}

bool ApplyColorSimpleStyle(AIArtHandle& art, const nlohmann::json& job) {
  return BackgroundColor(job).ApplyColorSimpleStyle(art, false);
}
