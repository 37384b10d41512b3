/*
 * Moves 8-bit samples between a raster's block and a tile in a caller's memory, both ways through
 * one traversal. CheckTile has to accept the two slices and the tile first, because the copies
 * index both sides without a test of their own. ForEachSample then pairs each sample's index in
 * the raster with its byte offset in the tile, and the copy functions differ only in the direction
 * of the assignment. Where a row is one unbroken run on both sides, it moves as a block instead of
 * sample by sample.
 */
#include "RasterTiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace host {
namespace {

// The sizes are widened to 64 bits before subtracting, so that extreme slice edges give a true
// difference instead of overflowing.
int64_t SliceRows(const AIRasterSlice& s) { return int64_t{s.bottom} - s.top; }
int64_t SliceColumns(const AIRasterSlice& s) { return int64_t{s.right} - s.left; }
int64_t SliceChannels(const AIRasterSlice& s) { return int64_t{s.back} - s.front; }

// A slice's end edges are exclusive, so bottom may equal height. Empty and inverted slices are
// refused, and since a space of unknown code has 0 channels, no slice fits in it.
bool IsBlockWithin(const AIRasterSlice& s, int64_t height, int64_t width, int64_t channels) {
  return s.top >= 0 && s.left >= 0 && s.front >= 0 && SliceRows(s) > 0 && SliceColumns(s) > 0 && SliceChannels(s) > 0 &&
         s.bottom <= height && s.right <= width && s.back <= channels;
}

// The offset of the tile's last sample, or false when it can't be computed in 64 bits.
bool LastTileOffset(const AIRasterTile& tile, const AIRasterSlice& work, uint64_t& last) {
  // Needs non-negative strides and offsets and a slice that isn't empty: a negative value would
  // turn into a huge number when cast to unsigned.
  uint64_t rows = 0;
  uint64_t columns = 0;
  uint64_t plane = 0;
  // Planes may come in any order, so the farthest one is searched for rather than taken from the
  // last channel.
  for (int32_t channel = work.front; channel < work.back; ++channel)
    plane = std::max(plane, static_cast<uint64_t>(tile.planeOffsets[channel]));
  // With strides and offsets of 0 or more, no sample lies beyond the bottom right pixel's farthest
  // plane. For 2 rows and 4 columns from 0, rowBytes 16, columnBytes 3 and offsets 0, 1, 2 this
  // gives 16 + 9 + 2 = 27, so the tile needs at least 28 bytes.
  return !__builtin_mul_overflow(static_cast<uint64_t>(work.bottom - 1), static_cast<uint64_t>(tile.rowBytes), &rows) &&
         !__builtin_mul_overflow(static_cast<uint64_t>(work.right - 1), static_cast<uint64_t>(tile.columnBytes),
                                 &columns) &&
         !__builtin_add_overflow(rows, columns, &last) && !__builtin_add_overflow(last, plane, &last);
}

// True when every row of the slices is one run of bytes on both sides: all channels of each
// pixel, interleaved in the tile in the pixels' own order.
bool RowsAreContiguous(const RasterPixels& pixels, const AIRasterSlice& art, const AIRasterTile& tile,
                       const AIRasterSlice& work) {
  const int64_t channels = RasterChannels(pixels.space);
  // A slice that leaves out channels, or a tile with gaps between pixels, would make a block copy
  // touch bytes outside the slice.
  if (art.front != 0 || SliceChannels(art) != channels || tile.columnBytes != channels) return false;
  // An RGB raster with alpha keeps alpha first; a tile with offsets 3, 0, 1, 2 wants it last and
  // fails here at k = 1, since 0 is not 3 + 1. Offsets 0, 1, 2, 3 pass.
  for (int64_t k = 0; k < channels; ++k)
    if (tile.planeOffsets[work.front + k] != tile.planeOffsets[work.front] + k) return false;
  return true;
}

// Calls moveRow(sample index in the pixels, offset in the tile, bytes) for each row of the
// slices when rows are contiguous, else move(sample index, offset) for every sample.
template <typename Move, typename MoveRow>
void ForEachSample(const RasterPixels& pixels, const AIRasterSlice& art, const AIRasterTile& tile,
                   const AIRasterSlice& work, Move move, MoveRow moveRow) {
  // The raster has no padding between rows, so a row's stride is the width times this count, even
  // when the slice takes fewer channels.
  const auto channels = static_cast<size_t>(RasterChannels(pixels.space));
  if (RowsAreContiguous(pixels, art, tile, work)) {
    // Both slices have the same size, so the art slice's counts drive the loops for the tile as
    // well.
    const auto bytesPerRow = static_cast<size_t>(SliceColumns(art)) * channels;
    for (int64_t r = 0; r < SliceRows(art); ++r)
      moveRow((static_cast<size_t>(art.top + r) * pixels.width + static_cast<size_t>(art.left)) * channels,
              static_cast<size_t>((work.top + r) * tile.rowBytes + work.left * tile.columnBytes +
                                  tile.planeOffsets[work.front]),
              bytesPerRow);
    return;
  }
  for (int64_t r = 0; r < SliceRows(art); ++r)
    for (int64_t c = 0; c < SliceColumns(art); ++c) {
      // In an RGB raster 100 pixels wide, row 2 and column 10 give (2 * 100 + 10) * 3 = 630, the
      // index of the pixel's first sample.
      const size_t pixel =
          (static_cast<size_t>(art.top + r) * pixels.width + static_cast<size_t>(art.left + c)) * channels;
      const auto at = static_cast<size_t>((work.top + r) * tile.rowBytes + (work.left + c) * tile.columnBytes);
      for (int64_t k = 0; k < SliceChannels(art); ++k)
        move(pixel + static_cast<size_t>(art.front + k), at + static_cast<size_t>(tile.planeOffsets[work.front + k]));
    }
}

}  // namespace

AIErr CheckTile(const RasterPixels& pixels, const AIRasterSlice& artSlice, const AIRasterTile& tile,
                const AIRasterSlice& workSlice) {
  // The order of the checks matters: the slices are proved in range before they index
  // planeOffsets, and the signs are proved before LastTileOffset casts to unsigned.
  if (pixels.Empty() || tile.data == nullptr) return kBadParameterErr;
  if (!IsBlockWithin(artSlice, pixels.height, pixels.width, RasterChannels(pixels.space))) return kBadParameterErr;
  // The tile states no row or column count, so only the channels have a real limit here; whether
  // the rows and columns fit is settled by the last offset against dataSize.
  if (SliceRows(workSlice) != SliceRows(artSlice) || SliceColumns(workSlice) != SliceColumns(artSlice) ||
      SliceChannels(workSlice) != SliceChannels(artSlice) ||
      !IsBlockWithin(workSlice, INT32_MAX, INT32_MAX, kRasterMaxChannels))
    return kBadParameterErr;
  if (tile.rowBytes < 0 || tile.columnBytes < 0) return kBadParameterErr;
  for (int32_t channel = workSlice.front; channel < workSlice.back; ++channel)
    if (tile.planeOffsets[channel] < 0) return kBadParameterErr;
  uint64_t last = 0;
  if (!LastTileOffset(tile, workSlice, last) || last >= tile.dataSize) return kBadParameterErr;
  return kNoErr;
}

void CopyToTile(const RasterPixels& pixels, const AIRasterSlice& artSlice, const AIRasterTile& tile,
                const AIRasterSlice& workSlice) {
  const std::vector<uint8_t>& samples = *pixels.samples;
  ForEachSample(
      pixels, artSlice, tile, workSlice, [&](size_t sample, size_t at) { tile.data[at] = samples[sample]; },
      [&](size_t sample, size_t at, size_t bytes) { std::memcpy(tile.data + at, samples.data() + sample, bytes); });
}

void CopyFromTile(const RasterPixels& pixels, const AIRasterSlice& artSlice, const AIRasterTile& tile,
                  const AIRasterSlice& workSlice) {
  // The const reference protects the pointer, not the block behind it, so the writes reach every
  // holder of the block.
  std::vector<uint8_t>& samples = *pixels.samples;
  ForEachSample(
      pixels, artSlice, tile, workSlice, [&](size_t sample, size_t at) { samples[sample] = tile.data[at]; },
      [&](size_t sample, size_t at, size_t bytes) { std::memcpy(samples.data() + sample, tile.data + at, bytes); });
}

}  // namespace host
