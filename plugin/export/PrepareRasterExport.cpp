/*
 * Turns the open document into the picture of one raster job, in steps that feed each other. The
 * contents are cut down and text fitted first, so that measuring sees what remains. The measured
 * rectangle gives the scale, the scale goes into the resolution stored in the job, and pixel
 * snapping and the background then read it from there. A reported failure leaves the changes made
 * up to then in place.
 */
#include "PrepareRasterExport.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ExportArtSelection.h"
#include "ExportRasterImage.h"
#include "ExportRectangles.h"
#include "RasterBackground.h"
#include "RasterResolution.h"
#include "art/ArtBounds.h"
#include "art/LayerLookups.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "text/FitText.h"

namespace {

constexpr double kDefaultPreparedResolution = 72;

bool FailPreparation(std::string& error, const char* message) {
  error = message;
  return false;
}

// The document's top-level objects as one rectangle.
bool GetAllObjectsBounds(AIDoubleRect& bounds) {
  const ArtSet top = GetTopObjects();
  if (top.empty()) return false;
  return GetArtVectorBounds(ArtList(top.begin(), top.end()), bounds, true, false);
}

// Every leaf object snapped to the pixel grid of the job's raster resolution; an object that
// can't be snapped stays as it is.
void AlignArtToPixelGrid(const nlohmann::json& job) {
  double resolution = kDefaultPreparedResolution;
  SafeReadFromJSON(job, "resolution", resolution);
  const ArtSet top = GetTopObjects();
  for (AIArtHandle leaf : FindLeaves(ArtList(top.begin(), top.end()))) AlignObjectToPixelGrid(leaf, resolution);
}

// Only the job's art, its top-level layers and, with a range, its artboards stay.
bool KeepJobsContents(const nlohmann::json& job, const std::string& range, const ArtList& selectedArt,
                      std::string& error) {
  const ArtList art = ReadPresent<bool>(job, "exportSelected", false) ? selectedArt : GetArtToExport(job);
  if (art.empty()) return FailPreparation(error, "Can't find an art to export");
  // The layers follow from the art, so both lists are complete before anything is removed.
  const LayerList layers = GetLayersToExport(art);
  if (layers.empty()) return FailPreparation(error, "Can't find layers to export");
  RemoveNonListedArt(art);
  RemoveNonListedLayers(layers);
  if (!range.empty() && !RemoveNonListedArtboards(range))
    return FailPreparation(error, "Can't remove artboards from the document");
  return true;
}

// The artwork, or with a range and "padFromArtwork" false the first kept artboard.
bool MeasureImage(const nlohmann::json& job, const std::string& range, AIDoubleRect& measured, std::string& error) {
  // Unless the job says otherwise, a range means measuring its artboard; without a range the
  // artwork is measured whatever the key says.
  bool padFromArtwork = range.empty();
  SafeReadFromJSON(job, "padFromArtwork", padFromArtwork);
  if (!range.empty() && !padFromArtwork) {
    // Index 0 is the first kept artboard because those outside the range were removed before.
    if (!GetArtBoardBounds(0, "", measured)) return FailPreparation(error, "Can't get artboards size");
  } else if (!GetAllObjectsBounds(measured)) {
    return FailPreparation(error, "Can't get objects size");
  }
  return true;
}

}  // namespace

bool PrepareRasterExport(nlohmann::json& job, const ArtList& selectedArt, AIDoubleRect& rasterBounds,
                         std::string& error) {
  const auto range = ReadPresent<std::string>(job, "artboardRange", "");
  if (!KeepJobsContents(job, range, selectedArt, error)) return false;
  std::string fittingMethod;
  if (SafeReadFromJSON(job, "fittingMethod", fittingMethod) && !fittingMethod.empty())
    FitText(nlohmann::json{{"fittingMethod", fittingMethod}}.dump());
  CreateSingleArtboard(job);

  AIDoubleRect measured{};
  if (!MeasureImage(job, range, measured, error)) return false;
  double scale = 1;
  const AIRealPoint size{std::abs(measured.left - measured.right), std::abs(measured.top - measured.bottom)};
  // Zero is refused because the padding factor below divides by the scale.
  if (!GetScaleFromJson(job, size, scale) || scale == 0) return FailPreparation(error, "Can't get an export scale");
  int32_t rasterResolution = 0;
  int32_t fileResolution = 0;
  const ResolutionFit fit = AdjustResolution(job, scale, measured, rasterResolution, fileResolution);
  if (fit != ResolutionFit::Fits)
    return FailPreparation(error, fit == ResolutionFit::TooLarge ? kImageTooLarge : kImageTooSmall);
  bool padFirst = false;
  SafeReadFromJSON(job, "padFirst", padFirst);
  // Padding counts in the scaled image unless "padFirst" is set: at scale 2 an edge of 10 gets the
  // factor 0.5 and grows the rectangle by 5, which scaling brings back to 10. With "padFirst" it
  // grows by 10 and is scaled along to 20.
  const double paddingFactor = padFirst ? 1 : 1 / scale;
  bool pixelPerfect = false;
  // Snapping needs the resolution stored above, and comes before the background so that the new
  // rectangles aren't among the leaves it moves.
  if (SafeReadFromJSON(job, "pixelPerfect", pixelPerfect) && pixelPerfect) AlignArtToPixelGrid(job);
  if (MakeBoundsBackground(job, measured, paddingFactor, rasterBounds) == nullptr)
    return FailPreparation(error, "Can't add a clipping");
  return true;
}
