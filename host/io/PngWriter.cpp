/*
 * Turns 8-bit grey or RGB raster samples into the bytes of a PNG, refusing empty or CMYK pixels
 * with an exception before lodepng encodes anything.
 */
#include "io/PngWriter.h"

#include <lodepng.h>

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

}  // namespace

std::string EncodePng(const RasterPixels& pixels, double resolution) {
  if (pixels.Empty()) throw std::runtime_error("no pixels to write");
  lodepng::State state;
  state.info_raw.colortype = PngColorType(pixels.space);
  state.info_raw.bitdepth = 8;
  state.info_png.color.colortype = state.info_raw.colortype;
  state.info_png.color.bitdepth = 8;
  // Left on, lodepng would pick a smaller colour type where one fits, so an all-grey RGB image
  // could be stored as grey; off, the file keeps the raster's own type.
  state.encoder.auto_convert = 0;
  state.info_png.phys_defined = 1;
  state.info_png.phys_unit = 1;  // metres
  // 300 pixels per inch become 300 / 0.0254 = 11811.02, stored as 11811.
  const auto perMetre = static_cast<unsigned>(std::lround(resolution / 0.0254));
  state.info_png.phys_x = perMetre;
  state.info_png.phys_y = perMetre;
  std::vector<uint8_t> png;
  const unsigned error = lodepng::encode(png, SamplesWithAlphaLast(pixels), pixels.width, pixels.height, state);
  if (error != 0) throw std::runtime_error(std::string("can't encode PNG: ") + lodepng_error_text(error));
  return {png.begin(), png.end()};
}

}  // namespace host::io
