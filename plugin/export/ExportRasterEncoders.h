// JPEG and PNG bytes of raster buffers, encoded in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "RasterBuffer.h"

// The largest side a JPEG file holds.
inline constexpr std::uint64_t kLargestJpegSide = 65500;

// A baseline JPEG of a greyscale or RGB buffer (1 or 3 channels) at the quality (1 to 100), every
// component at full resolution, no comment, and a JFIF header declaring the density in dots per
// inch. Nullopt when the buffer doesn't fit or the encoder fails; the encoder never ends the
// process.
std::optional<std::string> EncodeJpeg(const RasterBuffer& image, int quality, std::uint16_t density);

// A PNG of a buffer of grey, grey and alpha, RGB or RGBA samples (alpha last), 8 bits a sample,
// the colour type chosen from the content, with pHYs at the density in pixels per metre, sRGB
// (absolute colorimetric), gAMA and cHRM. Nullopt when the buffer doesn't fit or encoding fails.
std::optional<std::string> EncodePng(const RasterBuffer& image, std::uint32_t pixelsPerMetre);
