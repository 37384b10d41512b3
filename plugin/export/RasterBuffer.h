// The pixels of a raster art object as one block of 8-bit samples: row after row from the top,
// each row from the left, the samples of a pixel side by side (alpha first, as the host keeps it).
// Every operation first checks that the block holds width x height x channels samples.
#pragma once

#include <cstdint>
#include <vector>

#include "AIRaster.h"
#include "AITypes.h"

// The most samples a buffer may hold, 1.35 GB: a square at the 16383-pixel cap with the export's
// margin on every side fits in the largest space, CMYK with alpha. Larger images are refused before
// anything is allocated.
inline constexpr std::uint64_t kRasterBufferBudget = std::uint64_t{1350} * 1000 * 1000;

// Samples per pixel of a host raster colour space; 0 for a space the buffers don't hold.
std::uint64_t ChannelsOfRasterSpace(int16_t colorSpace);

// Whether width x height x channels samples stay within kRasterBufferBudget (and a size is given).
bool FitsRasterBudget(std::uint64_t width, std::uint64_t height, std::uint64_t channels);

// A block of raster art's pixels: `height` rows from row `top`, `width` columns from column `left`.
struct RasterBlock {
  std::uint64_t left = 0;
  std::uint64_t top = 0;
  std::uint64_t width = 0;
  std::uint64_t height = 0;
};

struct RasterBuffer {
  RasterBuffer() = default;
  // The pixels of raster art; `ok` false (and the buffer empty) for null or other art, a raster
  // without pixels, an unknown colour space, a raster past the budget or a host error.
  RasterBuffer(AIArtHandle raster, bool& ok);

  // The first `samplesPerPixel` channels of the block of the raster, in place of what the buffer
  // held (its memory is kept for the next block of the same size); false, and the buffer empty,
  // for a block past the budget or one the host refuses (outside the raster, more channels than it
  // has).
  bool ReadBlock(AIArtHandle raster, const RasterBlock& block, std::uint64_t samplesPerPixel);
  // The buffer's rows into raster art of the buffer's width and channels, from row `top` on; false
  // when the art has another width or colour space, or the host refuses.
  bool WriteRows(AIArtHandle raster, std::uint64_t top) const;

  // The invariant every operation checks first.
  bool Consistent() const;
  // Without dx pixels on the left and right and dy rows at the top and bottom; false when nothing
  // would be left.
  bool Trim(std::uint64_t dx, std::uint64_t dy, RasterBuffer& out) const;
  // Each pixel's first sample moved to its end (A,R,G,B to R,G,B,A); false for fewer than two
  // channels.
  bool MoveAlphaFromBeginToEnd(RasterBuffer& out) const;

  std::vector<std::uint8_t> data;
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t channels = 1;
};

// New raster art at the paint order relative to the reference art: pixels of the colour space and
// size, every sample 0, one point per pixel, to be filled with WriteRows. Null when the host
// refuses (nothing is left behind then).
AIArtHandle NewRasterArt(int16_t colorSpace, std::uint64_t width, std::uint64_t height, int16_t paintOrder,
                         AIArtHandle reference);
