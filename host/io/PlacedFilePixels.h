// The pixels of placed raster images, decoded whole for drawing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace host::io {

// A raster image's pixels as cairo keeps ARGB32: one word a pixel, alpha in the top byte over
// red, green and blue already multiplied by it; rows from the top.
struct PlacedPixels {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> argb;
};

// Each reads the whole file as its size reader does (PlacedFileSizes.h) and throws
// std::runtime_error for the same faults, and for images too large to hold whole. A GIF gives
// its first image on its logical screen; a CMYK JPEG is turned into RGB naively.
PlacedPixels ReadPngPixels(std::string_view bytes);
PlacedPixels ReadJpegPixels(std::string_view bytes);
PlacedPixels ReadTiffPixels(std::string_view bytes);
PlacedPixels ReadGifPixels(std::string_view bytes);

}  // namespace host::io
