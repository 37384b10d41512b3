/*
 * Copies the inside of a raster, without its margin, into new raster art in horizontal bands. The
 * record is checked first, then the art is made, then filled band by band. The new art belongs to
 * this code until every band is written, and a failure on the way disposes of it.
 */
#include "TrimmedRasterArt.h"

#include <algorithm>

#include "AIRaster.h"
#include "ExportRaster.h"
#include "ExportRasterImage.h"
#include "PatchFile.h"
#include "RasterBuffer.h"

namespace {

// Each band of the image's rows read from the raster and written into the art at its place; one
// band's memory serves them all.
bool MoveBands(AIArtHandle raster, const RasterBlock& image, std::uint64_t channels, AIArtHandle art,
               std::uint64_t bandBudget, std::string& error) {
  // Neither factor is zero, as the caller has checked both. With 1000 pixels a row, 4 channels and
  // a budget of 1000000, a band has 250 rows, and 600 rows move as 250, 250 and 100.
  const std::uint64_t bandRows = std::max<std::uint64_t>(1, bandBudget / (image.width * channels));
  RasterBuffer band;
  for (std::uint64_t first = 0; first < image.height; first += bandRows) {
    const RasterBlock rows{image.left, image.top + first, image.width, std::min(bandRows, image.height - first)};
    // Reading counts rows from the raster's top, margin included; writing counts them from the top
    // of the new art.
    if (!band.ReadBlock(raster, rows, channels)) return PatchFailure(error, kCantCreateRasterBuffer);
    if (!band.WriteRows(art, first)) return PatchFailure(error, kCantCreateTrimmedArt);
  }
  return true;
}

}  // namespace

AIArtHandle TrimmedRasterArt(AIArtHandle raster, std::string& error, std::uint64_t bandBudget) {
  AIRasterRecord record;
  if (sAIRaster->GetRasterInfo(raster, &record) != kNoErr) return NoArt(error, kCantGetRasterRecord);
  const std::uint64_t channels = ChannelsOfRasterSpace(record.colorSpace);
  // Tested while still signed, since a negative bound would turn into a huge unsigned width.
  if (channels == 0 || record.bounds.right <= 0 || record.bounds.bottom <= 0)
    return NoArt(error, kCantCreateRasterBuffer);
  const auto width = static_cast<std::uint64_t>(record.bounds.right);
  const auto height = static_cast<std::uint64_t>(record.bounds.bottom);
  // Keeps the unsigned subtraction below from wrapping, and the image at least one pixel wide and
  // high.
  if (width <= 2 * kRasterMargin || height <= 2 * kRasterMargin) return NoArt(error, kCantTrimRasterBuffer);
  const RasterBlock image{kRasterMargin, kRasterMargin, width - 2 * kRasterMargin, height - 2 * kRasterMargin};
  const AIArtHandle art = NewRasterArt(record.colorSpace, image.width, image.height, kPlaceAbove, raster);
  if (art == nullptr) return NoArt(error, kCantCreateTrimmedArt);
  if (MoveBands(raster, image, channels, art, bandBudget, error)) return art;
  sAIArt->DisposeArt(art);
  return nullptr;
}
