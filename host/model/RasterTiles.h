// Copying a raster's samples to and from a tile: a block of rows, columns and channels (a slice)
// laid out in a caller's memory by strides and plane offsets (AIRaster.h). Every position is
// checked before the first sample moves.
#pragma once

#include "AIRaster.h"
#include "RasterPixels.h"

namespace host {

// kNoErr when the art slice lies inside the pixels, the work slice has its numbers of rows,
// columns and channels and channels inside the plane offsets, the strides and offsets are not
// negative, and every sample falls inside the tile's memory; kBadParameterErr otherwise.
AIErr CheckTile(const RasterPixels& pixels, const AIRasterSlice& artSlice, const AIRasterTile& tile,
                const AIRasterSlice& workSlice);

// The copies, for slices CheckTile accepted.
void CopyToTile(const RasterPixels& pixels, const AIRasterSlice& artSlice, const AIRasterTile& tile,
                const AIRasterSlice& workSlice);
// Writes the tile's samples into the art slice of the pixels' own block, whoever else holds it.
void CopyFromTile(const RasterPixels& pixels, const AIRasterSlice& artSlice, const AIRasterTile& tile,
                  const AIRasterSlice& workSlice);

}  // namespace host
