// "AI Rasterize Suite": art sets drawn by the renderer into new raster art.
#include <cmath>

#include "AIRasterize.h"
#include "ArtSets.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "io/Renderer.h"
#include "model/ArtEditing.h"
#include "model/Bounds.h"
#include "model/Edit.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// Renders the live art of a set into new raster art in the current document, and measures the
// visible extent of a set. Rasterize turns its checked settings into a render request, renders,
// and only then creates the art and swaps the pixels in, so a failed render adds no object to the
// document. RasterSpaceOf picks the sample layout and yields nothing for a type it does not list,
// which Rasterize answers with kBadParameterErr. AlignedToPixels widens the requested area unless
// the options turn that off.
std::optional<int16_t> RasterSpaceOf(int16_t type) {
  switch (type) {
    case kRasterizeRGB: return kRasterRGB;
    case kRasterizeCMYK: return kRasterCMYK;
    case kRasterizeGrayscale: return kRasterGray;
    case kRasterizeARGB: return kRasterRGBAlpha;
    case kRasterizeACMYK: return kRasterCMYKAlpha;
    case kRasterizeAGrayscale: return kRasterGrayAlpha;
    default: return std::nullopt;
  }
}

// The bounds grown outwards to whole pixels of the page's grid at the resolution.
AIRealRect AlignedToPixels(const AIRealRect& bounds, double resolution) {
  // One pixel's side in page units. At resolution 144 it is 0.5, so a left edge of 10.3 moves to
  // 10.0 and a right edge of 20.3 to 20.5. Vertical values grow upwards, which is why top takes
  // ceil and bottom floor.
  const double pixel = 72 / resolution;
  return {std::floor(bounds.left / pixel) * pixel, std::ceil(bounds.top / pixel) * pixel,
          std::ceil(bounds.right / pixel) * pixel, std::floor(bounds.bottom / pixel) * pixel};
}

AIErr ComputeArtBounds(AIArtSet artSet, AIRealRect* bounds, bool /*honorCropBox*/) {
  if (AIErr err = Fault(kAIRasterizeSuite.name, "ComputeArtBounds")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  const ArtSetObject* set = LiveArtSet(artSet);
  if (set == nullptr || bounds == nullptr) return kBadParameterErr;
  // Stays empty until some art has bounds. Starting from a zero rectangle instead would pull the
  // page origin into the union.
  std::optional<AIRealRect> united;
  for (const ArtObject* art : LiveArtOfSet(*set, *document)) {
    const std::optional<AIRealRect> one = ArtBounds(*art, AIRealMatrix{}, BoundsKind::Visible);
    if (!one) continue;
    united = united ? AIRealRect{std::min(united->left, one->left), std::max(united->top, one->top),
                                 std::max(united->right, one->right), std::min(united->bottom, one->bottom)}
                    : *one;
  }
  // An empty set, or one whose art has no visible bounds, ends here with the caller's rectangle
  // unwritten.
  if (!united) return kNotFoundErr;
  *bounds = *united;
  return kNoErr;
}

AIErr Rasterize(AIArtSet artSet, const AIRasterizeSettings* settings, const AIRealRect* bounds, int16_t paintOrder,
                AIArtHandle prep, AIArtHandle* raster, AIRasterizeProgressProc /*progress*/) {
  if (AIErr err = Fault(kAIRasterizeSuite.name, "Rasterize")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  const ArtSetObject* set = LiveArtSet(artSet);
  if (set == nullptr || settings == nullptr || bounds == nullptr || raster == nullptr) return kBadParameterErr;
  const std::optional<int16_t> space = RasterSpaceOf(settings->type);
  const bool knownAntialiasing =
      settings->antialiasing == kRasterizeAntialiasNone || settings->antialiasing == kRasterizeAntialiasArt;
  if (!space || !knownAntialiasing || settings->ccoptions != 0) return kBadParameterErr;
  // The negated form also refuses NaN, for which each comparison is false. Zero must not pass,
  // because the pixel size is 72 divided by this value.
  if (!(settings->resolution > 0)) return kBadParameterErr;

  io::RenderSettings render;
  render.area =
      (settings->options & kRasterizeOptionsDontAlign) != 0 ? *bounds : AlignedToPixels(*bounds, settings->resolution);
  render.resolution = settings->resolution;
  render.space = *space;
  render.antiAlias = settings->antialiasing == kRasterizeAntialiasArt;
  uint32_t width = 0;
  uint32_t height = 0;
  if (AIErr err = io::RenderSize(render, width, height)) return err;

  const std::vector<ArtObject*> live = LiveArtOfSet(*set, *document);
  RasterPixels pixels;
  if (AIErr err = io::RenderArt({live.begin(), live.end()}, render, App().colors, pixels)) return err;
  ArtObject* made = nullptr;
  if (AIErr err = NewArt(*document, ArtKind::Raster, paintOrder, prep == nullptr ? nullptr : LiveArt(prep), &made))
    return err;
  // The pixel grid covers whole pixels from the area's top-left corner.
  const double pixel = 72 / settings->resolution;
  // Right and bottom come from the rendered size, not from the area's far edges. At resolution
  // 144, 100 by 50 pixels span 50 by 25 units, so pixels stay square even when an unaligned area
  // ends inside one.
  const AIRealRect& area = render.area;
  RasterContent content{{{area.left, area.top, area.left + width * pixel, area.top - height * pixel}, AIRealMatrix{}},
                        std::move(pixels),
                        PlaceOptions{}};
  // Swapping is its own inverse: running the same change a second time puts the earlier content
  // back.
  Apply(document,
        [&field = made->As<RasterContent>(), other = std::move(content)]() mutable { std::swap(field, other); });
  *raster = Handed(made);
  return kNoErr;
}

const AIRasterizeSuite kRasterizeSuite = {ComputeArtBounds, Rasterize};

}  // namespace

void RegisterRasterizeSuites(SuiteRegistry& registry) { registry.Register(kAIRasterizeSuite, &kRasterizeSuite); }

}  // namespace host
