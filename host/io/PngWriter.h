// PNG files of rendered pixels, with lodepng: grey and RGB, with or without alpha (moved behind
// the colour, where PNG keeps it), and the resolution in a pHYs chunk.
#pragma once

#include <string>

#include "model/RasterPixels.h"

namespace host::io {

// The PNG bytes; throws std::runtime_error for CMYK pixels, which PNG can't hold, or when
// encoding fails.
std::string EncodePng(const RasterPixels& pixels, double resolution);

}  // namespace host::io
