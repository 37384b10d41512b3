#include "RasterBands.h"

#include <algorithm>
#include <cmath>

#include "AIUndo.h"
#include "ExportRaster.h"
#include "ExportRasterImage.h"
#include "base/ContextScopes.h"
#include "document/FileHelpers.h"
#include "document/InterruptionsHeld.h"

namespace {

// The row of the pixel grid, counted from the page's origin, that the host rasterizes the bounds
// from: the one at or above their top.
double TopGridRow(const AIDoubleRect& bounds, double pixel) { return std::ceil(bounds.top / pixel); }

// The bounds of grid rows [first, first + count) counted down from the top row, each edge a
// quarter pixel inside its grid line, so that the host's alignment finds the very same lines.
AIDoubleRect BandBounds(const AIDoubleRect& bounds, double pixel, double topRow, std::uint64_t first,
                        std::uint64_t count) {
  const double top = topRow - static_cast<double>(first);
  const double bottom = top - static_cast<double>(count);
  return {bounds.left, (top - 0.25) * pixel, bounds.right, (bottom + 0.25) * pixel};
}

bool CantRead(std::string& error) {
  error = kCantCreateRasterBuffer;
  return false;
}

// The host raster's rows inside the margin, handed on in blocks of at most `budget` samples (a
// row at least), each read into `rows`, whose memory serves every block; false, with a sentence
// when the raster is not the size of those rows with the margin or can't be read, or when the sink
// stops.
bool HandOnInsideMargin(AIArtHandle raster, const ImageSize& inside, std::uint64_t budget, RasterBuffer& rows,
                        const BandSink& sink, std::string& error) {
  AIRasterRecord record;
  if (sAIRaster->GetRasterInfo(raster, &record) != kNoErr) return CantRead(error);
  const std::uint64_t channels = ChannelsOfRasterSpace(record.colorSpace);
  if (channels == 0 || static_cast<std::uint64_t>(record.bounds.right) != inside.width + 2 * kRasterMargin ||
      static_cast<std::uint64_t>(record.bounds.bottom) != inside.height + 2 * kRasterMargin)
    return CantRead(error);
  const std::uint64_t blockRows = std::max<std::uint64_t>(budget / (inside.width * channels), 1);
  for (std::uint64_t first = 0; first < inside.height; first += blockRows) {
    const RasterBlock block{kRasterMargin, kRasterMargin + first, inside.width,
                            std::min(blockRows, inside.height - first)};
    if (!rows.ReadBlock(raster, block, channels)) return CantRead(error);
    if (!sink(rows)) return false;
  }
  return true;
}

// The rows inside the margin of the raster of the bounds handed on, and the host's raster taken
// back.
bool HandOnBand(ImageOptions& options, const AIDoubleRect& bounds, const ImageSize& inside, std::uint64_t budget,
                RasterBuffer& rows, const BandSink& sink, std::string& error) {
  InnerContext context;
  if (!context.IsActive()) return false;
  const AIArtHandle raster = options.RasteirzeCurentFile(bounds);
  const bool handed = raster != nullptr && HandOnInsideMargin(raster, inside, budget, rows, sink, error);
  context.Off();
  return sAIUndo->UndoEndedContextChanges() == kNoErr && handed;
}

}  // namespace

bool RasterizeInBands(ImageOptions& options, const AIDoubleRect& bounds, const BandSink& sink, std::string& error,
                      std::uint64_t budget) {
  const std::optional<ImageSize> image = TrimmedImageSize(options, bounds);
  if (!image) return false;
  if (image->width == 0 || image->height == 0) {
    error = kCantTrimRasterBuffer;
    return false;
  }
  // One block of memory holds the rows handed on, a block at a time.
  RasterBuffer rows;
  const std::uint64_t rowSamples = (image->width + 2 * kRasterMargin) * ChannelsOfOptions(options);
  if ((image->height + 2 * kRasterMargin) * rowSamples <= budget)
    return HandOnBand(options, bounds, *image, budget, rows, sink, error);
  const double pixel = 72 / options.resolution;
  const double topRow = TopGridRow(bounds, pixel);
  const std::uint64_t rowsInBudget = std::max(budget / rowSamples, kLeastBandRows + 2 * kRasterMargin);
  const std::uint64_t bandRows = rowsInBudget - 2 * kRasterMargin;
  for (std::uint64_t first = 0; first < image->height; first += bandRows) {
    const std::uint64_t count = std::min(bandRows, image->height - first);
    const AIDoubleRect band = BandBounds(bounds, pixel, topRow, first, count + 2 * kRasterMargin);
    if (!HandOnBand(options, band, {image->width, count}, budget, rows, sink, error)) return false;
  }
  return true;
}

bool WriteBandedImage(ImageOptions& options, const AIDoubleRect& bounds, const ai::FilePath& path, std::string& error,
                      const ImageEncoderFor& encoderFor) {
  const std::optional<ImageSize> size = TrimmedImageSize(options, bounds);
  if (!size) return false;
  return WriteFileAtomicallyWith(path.GetFullPath().as_UTF8(), [&](std::FILE* file) {
    const std::unique_ptr<RowEncoder> encoder = encoderFor(*size, file);
    // A band at a time, until an interruption comes: the writer then removes the file and lets it through.
    const BandSink encode = [&encoder](const RasterBuffer& rows) {
      return !InterruptionPending() && encoder->Add(rows);
    };
    return RasterizeInBands(options, bounds, encode, error) && encoder->Finish();
  });
}
