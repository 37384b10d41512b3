#include "io/PngWriter.h"

#include <lodepng.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host::io {
namespace {

LodePNGColorType PngColorType(int16_t space) {
  switch (space) {
    case kRasterGray: return LCT_GREY;
    case kRasterGrayAlpha: return LCT_GREY_ALPHA;
    case kRasterRGB: return LCT_RGB;
    case kRasterRGBAlpha: return LCT_RGBA;
    default: throw std::runtime_error("PNG holds grey and RGB pixels only");
  }
}

// The samples with each pixel's alpha moved from its front to its end.
std::vector<uint8_t> AlphaLast(const RasterPixels& pixels) {
  std::vector<uint8_t> samples = *pixels.samples;
  if (!HasAlpha(pixels.space)) return samples;
  const auto channels = static_cast<size_t>(RasterChannels(pixels.space));
  for (size_t at = 0; at + channels <= samples.size(); at += channels)
    std::rotate(samples.begin() + static_cast<ptrdiff_t>(at), samples.begin() + static_cast<ptrdiff_t>(at) + 1,
                samples.begin() + static_cast<ptrdiff_t>(at + channels));
  return samples;
}

}  // namespace

std::string EncodePng(const RasterPixels& pixels, double resolution) {
  if (pixels.Empty()) throw std::runtime_error("no pixels to write");
  lodepng::State state;
  state.info_raw.colortype = PngColorType(pixels.space);
  state.info_raw.bitdepth = 8;
  state.info_png.color.colortype = state.info_raw.colortype;
  state.info_png.color.bitdepth = 8;
  state.encoder.auto_convert = 0;
  state.info_png.phys_defined = 1;
  state.info_png.phys_unit = 1;  // metres
  const auto perMetre = static_cast<unsigned>(std::lround(resolution / 0.0254));
  state.info_png.phys_x = perMetre;
  state.info_png.phys_y = perMetre;
  std::vector<uint8_t> png;
  const unsigned error = lodepng::encode(png, AlphaLast(pixels), pixels.width, pixels.height, state);
  if (error != 0) throw std::runtime_error(std::string("can't encode PNG: ") + lodepng_error_text(error));
  return {png.begin(), png.end()};
}

}  // namespace host::io
