// The pixels of raster art: a colour space by the host's raster codes, a size and 8-bit samples,
// row after row from the top, each row from the left, the channels of a pixel side by side (alpha
// first in the spaces with alpha). Samples are shared between copies of the art and copied on
// write: an edit changes a block in place only where one art alone holds it and undo keeps no
// state of it (RasterSuite.cpp); any other edit gives the art a new block.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "AITypes.h"

namespace host {

enum RasterSpace : int16_t {
  kRasterGray = 0,
  kRasterRGB = 1,
  kRasterCMYK = 2,
  kRasterAlphaFlag = 16,
  kRasterGrayAlpha = 16,
  kRasterRGBAlpha = 17,
  kRasterCMYKAlpha = 18,
};

// Samples per pixel of the space; 0 for a space that is none of the six.
int RasterChannels(int16_t space);
inline bool HasAlpha(int16_t space) { return (space & kRasterAlphaFlag) != 0; }

// The most samples one raster may hold, 1.35 GB: a square at the 16383-pixel cap with an export's
// margin of three pixels on every side fits in the largest space, CMYK with alpha. Larger rasters
// are refused before anything is allocated.
inline constexpr uint64_t kRasterSampleBudget = uint64_t{1350} * 1000 * 1000;

// kBadParameterErr for an unknown space or a zero size, kOutOfMemoryErr past the budget.
AIErr CheckRasterSize(int16_t space, uint64_t width, uint64_t height);

struct RasterPixels {
  int16_t space = kRasterRGB;
  uint32_t width = 0;
  uint32_t height = 0;
  std::shared_ptr<std::vector<uint8_t>> samples;  // null: no pixels

  bool Empty() const { return samples == nullptr; }
  friend bool operator==(const RasterPixels&, const RasterPixels&) = default;
};

// A new block of `count` samples, every one 0, or a copy of `from`. A large block is asked of the
// system in huge pages where it has them (Linux's transparent huge pages on request), so that
// filling a raster at the pixel cap takes hundreds of page faults rather than hundreds of
// thousands.
std::shared_ptr<std::vector<uint8_t>> NewSamples(size_t count);
std::shared_ptr<std::vector<uint8_t>> CopiedSamples(const std::vector<uint8_t>& from);

// Moves each pixel's alpha from its front to its end, where most file formats keep it, in samples
// of whole pixels of the space (a whole raster or one row); nothing for a space without alpha.
void MoveAlphaLast(int16_t space, std::span<uint8_t> samples);
// A copy of the samples with MoveAlphaLast applied.
std::vector<uint8_t> SamplesWithAlphaLast(const RasterPixels& pixels);

}  // namespace host
