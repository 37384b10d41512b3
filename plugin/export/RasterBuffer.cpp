/*
 * Moves 8-bit samples between the host's raster art and one contiguous vector, and reshapes them
 * in memory. Reading and writing both describe the vector to the host as a tile built by TileOf,
 * after sizes and positions have been checked in 64-bit arithmetic, so that narrowing them to 32
 * bits loses nothing. A failed read resets the buffer to its empty state, while trimming and
 * moving alpha build their result aside and assign the output last.
 */
#include "RasterBuffer.h"

#include <algorithm>
#include <limits>

#include "AIArt.h"
#include "base/NestingLimit.h"

namespace {

// Slices hold signed 32-bit coordinates, so no row or column edge handed to the host may pass
// this.
constexpr std::uint64_t kLargestRasterSide = std::numeric_limits<int32_t>::max();

// The buffer's memory as the tile of the raster's rows and columns from (top, left), channel i at
// offset i of each pixel.
struct BlockTile {
  AIRasterSlice art;
  AIRasterSlice work;
  AIRasterTile tile;
};

// `work` is the buffer's own extent from 0, `art` the same extent shifted to its place in the
// raster. A buffer 100 wide and 20 high at top 40, left 10 gives work rows 0 to 20 and columns 0
// to 100, art rows 40 to 60 and columns 10 to 110. The casts rely on the caller having passed
// WithinRasterSides.
BlockTile TileOf(const RasterBuffer& buffer, std::uint8_t* data, std::uint64_t top, std::uint64_t left) {
  BlockTile block;
  block.work.bottom = static_cast<int32_t>(buffer.height);
  block.work.right = static_cast<int32_t>(buffer.width);
  block.work.back = static_cast<int32_t>(buffer.channels);
  block.art = block.work;
  block.art.top = static_cast<int32_t>(top);
  block.art.left = static_cast<int32_t>(left);
  block.art.bottom = static_cast<int32_t>(top + buffer.height);
  block.art.right = static_cast<int32_t>(left + buffer.width);
  block.tile.data = data;
  block.tile.dataSize = buffer.data.size();
  block.tile.rowBytes = static_cast<int64_t>(buffer.width * buffer.channels);
  block.tile.columnBytes = static_cast<int64_t>(buffer.channels);
  return block;
}

// Whether a block from (top, left) stays within the 32-bit rows and columns of the tile calls.
bool WithinRasterSides(const RasterBlock& block) {
  // The sizes are compared first, so the subtractions after them can't wrap below zero.
  return block.width <= kLargestRasterSide && block.height <= kLargestRasterSide &&
         block.left <= kLargestRasterSide - block.width && block.top <= kLargestRasterSide - block.height;
}

// Whether cutting `cut` from both ends of `size` leaves anything, without overflowing.
bool LeavesSomething(std::uint64_t size, std::uint64_t cut) { return cut <= size / 2 && size - 2 * cut > 0; }

}  // namespace

std::uint64_t ChannelsOfRasterSpace(int16_t colorSpace) {
  switch (colorSpace) {
    case kRasterSpaceGray: return 1;
    case kRasterSpaceRGB: return 3;
    case kRasterSpaceCMYK: return 4;
    case kRasterSpaceAlphaGray: return 2;
    case kRasterSpaceAlphaRGB: return 4;
    case kRasterSpaceAlphaCMYK: return 5;
    default: return 0;
  }
}

bool FitsRasterBudget(std::uint64_t width, std::uint64_t height, std::uint64_t channels) {
  if (width == 0 || height == 0 || channels == 0) return false;
  // Dividing the budget instead of multiplying the sides can't overflow. With 4 channels and 1000
  // rows the widest image is 1350000000 / 4 / 1000 = 337500 pixels.
  return width <= kRasterBufferBudget / channels / height;
}

RasterBuffer::RasterBuffer(AIArtHandle raster, bool& ok) {
  // False from the start, so each early return reports failure and leaves the members at their
  // defaults.
  ok = false;
  int16_t type = 0;
  AIRasterRecord record;
  if (raster == nullptr || sAIArt->GetArtType(raster, &type) != kNoErr || type != kRasterArt ||
      sAIRaster->GetRasterInfo(raster, &record) != kNoErr)
    return;
  // A negative bound would turn into a huge unsigned size in the casts below.
  if (record.bounds.right <= 0 || record.bounds.bottom <= 0) return;
  const std::uint64_t space = ChannelsOfRasterSpace(record.colorSpace);
  const RasterBlock whole{0, 0, static_cast<std::uint64_t>(record.bounds.right),
                          static_cast<std::uint64_t>(record.bounds.bottom)};
  ok = space != 0 && ReadBlock(raster, whole, space);
}

bool RasterBuffer::ReadBlock(AIArtHandle raster, const RasterBlock& block, std::uint64_t samplesPerPixel) {
  if (!FitsRasterBudget(block.width, block.height, samplesPerPixel) || !WithinRasterSides(block)) {
    *this = RasterBuffer();
    return false;
  }
  width = block.width;
  height = block.height;
  channels = samplesPerPixel;
  // Must come before TileOf, which takes the vector's address and size. Shrinking a vector keeps
  // its capacity, so a shorter last band needs no new allocation.
  data.resize(width * height * channels);
  const BlockTile tile = TileOf(*this, data.data(), block.top, block.left);
  if (sAIRaster->GetRasterTile(raster, &tile.art, &tile.tile, &tile.work) != kNoErr) {
    *this = RasterBuffer();
    return false;
  }
  return true;
}

bool RasterBuffer::WriteRows(AIArtHandle raster, std::uint64_t top) const {
  AIRasterRecord record;
  // Consistent accepts an empty buffer, which has no rows to write, hence the separate test.
  if (!Consistent() || data.empty() || sAIRaster->GetRasterInfo(raster, &record) != kNoErr) return false;
  if (ChannelsOfRasterSpace(record.colorSpace) != channels || static_cast<std::uint64_t>(record.bounds.right) != width)
    return false;
  if (!WithinRasterSides({0, top, width, height})) return false;
  // The host only reads the samples it is handed.
  const BlockTile tile = TileOf(*this, const_cast<std::uint8_t*>(data.data()), top, 0);
  return sAIRaster->SetRasterTile(raster, &tile.art, &tile.tile, &tile.work) == kNoErr;
}

bool RasterBuffer::Consistent() const {
  if (channels == 0) return false;
  if (width == 0 || height == 0) return data.empty();
  // The division rules out a product that wraps around and matches the vector's size by chance.
  return width <= std::numeric_limits<std::uint64_t>::max() / channels / height &&
         data.size() == width * height * channels;
}

bool RasterBuffer::Trim(std::uint64_t dx, std::uint64_t dy, RasterBuffer& out) const {
  if (!Consistent()) return false;
  // With no cut even an empty buffer is copied, which LeavesSomething would refuse.
  if (dx == 0 && dy == 0) {
    out = *this;
    return true;
  }
  if (!LeavesSomething(width, dx) || !LeavesSomething(height, dy)) return false;
  RasterBuffer trimmed;
  trimmed.width = width - 2 * dx;
  trimmed.height = height - 2 * dy;
  trimmed.channels = channels;
  trimmed.data.resize(trimmed.width * trimmed.height * channels);
  const std::uint64_t rowSize = trimmed.width * channels;
  for (std::uint64_t row = 0; row < trimmed.height; ++row) {
    // For 10 x 6 pixels of 4 channels with dx 2 and dy 1, the result is 6 x 4 and its first row
    // starts at sample (1 * 10 + 2) * 4 = 48, 24 samples long.
    const auto from = data.begin() + static_cast<std::ptrdiff_t>(((dy + row) * width + dx) * channels);
    std::copy_n(from, rowSize, trimmed.data.begin() + static_cast<std::ptrdiff_t>(row * rowSize));
  }
  out = std::move(trimmed);
  return true;
}

bool RasterBuffer::MoveAlphaFromBeginToEnd(RasterBuffer& out) const {
  if (channels < 2 || !Consistent()) return false;
  RasterBuffer moved = *this;
  // Consistent has made the vector's size a multiple of `channels`, so the last step ends exactly
  // at its end.
  for (std::uint64_t pixel = 0; pixel < data.size(); pixel += channels) {
    const auto first = moved.data.begin() + static_cast<std::ptrdiff_t>(pixel);
    std::rotate(first, first + 1, first + static_cast<std::ptrdiff_t>(channels));
  }
  out = std::move(moved);
  return true;
}

AIArtHandle NewRasterArt(int16_t colorSpace, std::uint64_t width, std::uint64_t height, int16_t paintOrder,
                         AIArtHandle reference) {
  if (width == 0 || height == 0 || width > kLargestRasterSide || height > kLargestRasterSide) return nullptr;
  AIArtHandle art = nullptr;
  if (RefuseTooDeep(sAIArt->NewArt(kRasterArt, paintOrder, reference, &art)) != kNoErr || art == nullptr)
    return nullptr;
  const AIRasterRecord sized{colorSpace, {0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)}};
  if (sAIRaster->SetRasterInfo(art, &sized) != kNoErr) {
    // The art already exists at this point, so it has to be removed when it can't be given its
    // size.
    sAIArt->DisposeArt(art);
    return nullptr;
  }
  return art;
}
