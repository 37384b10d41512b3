#include "RasterBands.h"

#include <algorithm>
#include <cmath>

#include "AIUndo.h"
#include "ExportRaster.h"
#include "ExportRasterImage.h"
#include "base/ContextScopes.h"
#include "document/FileHelpers.h"

namespace {

// Rows of the pixel grid, counted from the page's origin, that an edge lies on: the host
// rasterizes from the grid row at or above the top down to the one at or below the bottom.
struct GridRows {
  double top = 0;
  double bottom = 0;
};

GridRows GridRowsOf(const AIDoubleRect& bounds, double pixel) {
  return {std::ceil(bounds.top / pixel), std::floor(bounds.bottom / pixel)};
}

// The bounds of grid rows [first, first + count) counted down from the top row, each edge a
// quarter pixel inside its grid line, so that the host's alignment finds the very same lines.
AIDoubleRect BandBounds(const AIDoubleRect& bounds, double pixel, double topRow, std::uint64_t first,
                        std::uint64_t count) {
  const double top = topRow - static_cast<double>(first);
  const double bottom = top - static_cast<double>(count);
  return {bounds.left, (top - 0.25) * pixel, bounds.right, (bottom + 0.25) * pixel};
}

// The raster of the bounds read into a buffer; the host's raster is taken back at once.
bool ReadBand(ImageOptions& options, const AIDoubleRect& bounds, RasterBuffer& band, std::string& error) {
  InnerContext context;
  if (!context.IsActive()) return false;
  const AIArtHandle raster = options.RasteirzeCurentFile(bounds);
  bool read = false;
  if (raster != nullptr) band = RasterBuffer(raster, read);
  context.Off();
  if (sAIUndo->UndoEndedContextChanges() != kNoErr || raster == nullptr) return false;
  if (!read) error = kCantCreateRasterBuffer;
  return read;
}

// The band without the margin; false when that is not the size asked for.
bool HandOn(const RasterBuffer& band, std::uint64_t width, std::uint64_t rows, const BandSink& sink,
            std::string& error) {
  RasterBuffer trimmed;
  if (!band.Trim(kRasterMargin, kRasterMargin, trimmed)) {
    error = kCantTrimRasterBuffer;
    return false;
  }
  if (trimmed.width != width || trimmed.height != rows) {
    error = kCantCreateRasterBuffer;
    return false;
  }
  return sink(trimmed);
}

}  // namespace

bool RasterizeInBands(ImageOptions& options, const AIDoubleRect& bounds, const BandSink& sink, std::string& error,
                      std::uint64_t budget) {
  const std::optional<ImageSize> image = TrimmedImageSize(options, bounds);
  if (!image) return false;
  const std::uint64_t rowSamples = (image->width + 2 * kRasterMargin) * ChannelsOfOptions(options);
  // One band also for an image the margin leaves nothing of: its trim names the failure.
  if ((image->height + 2 * kRasterMargin) * rowSamples <= budget || image->height == 0 || image->width == 0) {
    RasterBuffer whole;
    return ReadBand(options, bounds, whole, error) && HandOn(whole, image->width, image->height, sink, error);
  }
  const double pixel = 72 / options.resolution;
  const double topRow = GridRowsOf(bounds, pixel).top;
  const std::uint64_t rowsInBudget = budget / rowSamples;
  const std::uint64_t bandRows = rowsInBudget > 2 * kRasterMargin ? rowsInBudget - 2 * kRasterMargin : 1;
  for (std::uint64_t first = 0; first < image->height; first += bandRows) {
    const std::uint64_t rows = std::min(bandRows, image->height - first);
    RasterBuffer band;
    if (!ReadBand(options, BandBounds(bounds, pixel, topRow, first, rows + 2 * kRasterMargin), band, error) ||
        !HandOn(band, image->width, rows, sink, error))
      return false;
  }
  return true;
}

bool WriteBandedImage(ImageOptions& options, const AIDoubleRect& bounds, const ai::FilePath& path, std::string& error,
                      const ImageEncoderFor& encoderFor) {
  const std::optional<ImageSize> size = TrimmedImageSize(options, bounds);
  if (!size) return false;
  return WriteFileAtomicallyWith(path.GetFullPath().as_UTF8(), [&](std::FILE* file) {
    const std::unique_ptr<RowEncoder> encoder = encoderFor(*size, file);
    const BandSink encode = [&encoder](const RasterBuffer& rows) { return encoder->Add(rows); };
    return RasterizeInBands(options, bounds, encode, error) && encoder->Finish();
  });
}
