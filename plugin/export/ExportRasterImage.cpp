#include "ExportRasterImage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "base/JsonReaders.h"

namespace {

// Sides in pixels beyond which a double no longer counts every pixel.
constexpr double kLargestCountedSide = 9007199254740992.0;
// The longest side the host rasterizes, margins included: its renderer's coordinates end there.
constexpr std::uint64_t kLargestRasterizedSide = (std::uint64_t{1} << 23U) - 1;

// The pixels of the grid of `pixel` points from the grid line at or before `low` to the one at or
// beyond `high`, as the host's rasterizer aligns its area; a count above any budget for one that
// can't be counted.
std::uint64_t GridPixels(double low, double high, double pixel) {
  const double pixels = std::ceil(high / pixel) - std::floor(low / pixel);
  if (!(pixels > 0)) return 0;
  if (!(pixels < kLargestCountedSide)) return static_cast<std::uint64_t>(kLargestCountedSide);
  return static_cast<std::uint64_t>(pixels);
}

// The raster's pixels, margins included.
std::optional<ImageSize> RasterizedSize(const ImageOptions& options, const AIDoubleRect& bounds) {
  if (!(options.resolution > 0)) return std::nullopt;
  const double pixel = 72 / options.resolution;
  const ImageSize raster{GridPixels(bounds.left, bounds.right, pixel), GridPixels(bounds.bottom, bounds.top, pixel)};
  if (raster.width == 0 || raster.height == 0) return std::nullopt;
  return raster;
}

std::uint64_t WithoutMargins(std::uint64_t side) { return side > 2 * kRasterMargin ? side - 2 * kRasterMargin : 0; }

}  // namespace

std::optional<ImageOptions> ReadExportOptions(const nlohmann::json& job, std::string& error) {
  bool ok = false;
  ImageOptions options(job, ok);
  if (ok) return options;
  error = kCantReadExportOptions;
  return std::nullopt;
}

std::uint64_t ChannelsOfOptions(const ImageOptions& options) {
  const std::uint64_t colour = options.colorSpace == kGrayOption ? 1 : options.colorSpace == kCmykOption ? 4 : 3;
  return colour + (options.transparentBackground ? 1 : 0);
}

std::optional<ImageSize> TrimmedImageSize(const ImageOptions& options, const AIDoubleRect& bounds) {
  const std::optional<ImageSize> raster = RasterizedSize(options, bounds);
  if (!raster) return std::nullopt;
  return ImageSize{WithoutMargins(raster->width), WithoutMargins(raster->height)};
}

bool CheckImageSize(const ImageOptions& options, const AIDoubleRect& bounds, std::uint64_t largestSide,
                    std::uint64_t sampleBudget, std::string& error) {
  if (!(options.resolution > 0)) return true;
  const std::optional<ImageSize> raster = RasterizedSize(options, bounds);
  if (!raster || WithoutMargins(raster->width) == 0 || WithoutMargins(raster->height) == 0) {
    error = kImageTooSmall;
    return false;
  }
  const auto sideFits = [largestSide](std::uint64_t side) {
    return side <= kLargestRasterizedSide && WithoutMargins(side) <= largestSide;
  };
  const std::uint64_t channels = ChannelsOfOptions(options);
  const bool fits =
      raster->width <= sampleBudget / channels / raster->height && sideFits(raster->width) && sideFits(raster->height);
  if (!fits) error = kImageTooLarge;
  return fits;
}

bool RowCount::Take(const RasterBuffer& rows) {
  if (!rows.Consistent() || rows.width != width || rows.channels != channels || rows.height > height - taken)
    return false;
  taken += rows.height;
  return true;
}

std::optional<std::string> EncodeInMemory(const RasterBuffer& image, const RowEncoderFor& encoderFor) {
  if (!image.Consistent()) return std::nullopt;
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* memory = ::open_memstream(&bytes, &size);
  if (memory == nullptr) return std::nullopt;
  bool encoded = false;
  {
    const std::unique_ptr<RowEncoder> encoder = encoderFor(memory);
    encoded = encoder->Add(image) && encoder->Finish();
  }
  // The bytes are there once the stream is closed.
  encoded = std::fclose(memory) == 0 && encoded;
  std::optional<std::string> result;
  if (encoded) result.emplace(bytes, size);
  std::free(bytes);
  return result;
}

bool ReadFileResolution(const nlohmann::json& job, int32_t& resolution) {
  return SafeReadFromJSON(job, "fileResolution", resolution);
}
