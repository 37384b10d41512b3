// Raster art's pixels: its record (colour space and pixel size) and its samples, read and written
// a tile at a time. A tile is any block of the raster's rows, columns and channels (a slice), laid
// out in the caller's memory by strides and plane offsets.
#pragma once

#include <cstddef>

#include "AITypes.h"
#include "SuiteIds.h"

// Colour spaces of raster art. The alpha variants carry the alpha sample first in each pixel.
enum AIRasterColorSpace : int16_t {
  kRasterSpaceGray = 0,
  kRasterSpaceRGB = 1,
  kRasterSpaceCMYK = 2,
  kRasterSpaceAlphaGray = 16,
  kRasterSpaceAlphaRGB = 17,
  kRasterSpaceAlphaCMYK = 18,
};

// The most samples one pixel has (CMYK with alpha).
inline constexpr int kRasterMaxChannels = 5;

struct AIRasterBounds {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// The raster's colour space and its pixels as the rectangle from (0, 0) to (width, height).
struct AIRasterRecord {
  int16_t colorSpace = kRasterSpaceRGB;
  AIRasterBounds bounds;
};

// Rows top..bottom, columns left..right and channels front..back, each end excluded.
struct AIRasterSlice {
  int32_t top = 0;
  int32_t left = 0;
  int32_t bottom = 0;
  int32_t right = 0;
  int32_t front = 0;
  int32_t back = 0;
};

// The caller's memory for a tile. The sample of row r, column c and channel k of the work slice
// (see the tile calls) stands at data + r * rowBytes + c * columnBytes + planeOffsets[k].
struct AIRasterTile {
  uint8_t* data = nullptr;
  size_t dataSize = 0;  // bytes at data; every sample a call touches must lie inside them
  int64_t rowBytes = 0;
  int64_t columnBytes = 0;
  int32_t planeOffsets[kRasterMaxChannels] = {0, 1, 2, 3, 4};
};

// Every call answers kInvalidHandleErr for a handle that is not live art, kBadParameterErr for art
// that is not raster art.
struct AIRasterSuite {
  // A raster made by the art suite has no pixels yet: its bounds are empty.
  AIErr (*GetRasterInfo)(AIArtHandle raster, AIRasterRecord* record);
  // Gives the raster new pixels of the record's space and size, all samples 0, one point per pixel
  // from the placement's top-left corner. kBadParameterErr for an unknown space or bounds that are
  // empty or don't start at (0, 0); kOutOfMemoryErr for a raster past the host's budget, refused
  // before anything is allocated; kArtLockedErr for art that can't be edited. Undoable.
  AIErr (*SetRasterInfo)(AIArtHandle raster, const AIRasterRecord* record);
  // Copies the raster's samples of the art slice into the tile, at the places of the work slice.
  // The two slices have the same numbers of rows, columns and channels; the art slice lies inside
  // the raster, the work slice's channels inside the plane offsets. kBadParameterErr for slices
  // that don't, negative strides or offsets, and a sample outside the tile's memory: then nothing
  // is copied.
  AIErr (*GetRasterTile)(AIArtHandle raster, const AIRasterSlice* artSlice, const AIRasterTile* tile,
                         const AIRasterSlice* workSlice);
  // The other way: the tile's samples into the raster, as one undoable change; the same checks,
  // and kArtLockedErr for art that can't be edited.
  AIErr (*SetRasterTile)(AIArtHandle raster, const AIRasterSlice* artSlice, const AIRasterTile* tile,
                         const AIRasterSlice* workSlice);
};
extern const AIRasterSuite* sAIRaster;
