// PNG export with lodepng; the file is written whole or not at all.
#include <cmath>
#include <limits>
#include <vector>

#include <lodepng.h>

#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "document/FileHelpers.h"

namespace {

constexpr double kInchesPerMetre = 39.37007874015748;
constexpr std::int32_t kDefaultPngResolution = 72;
// pHYs holds at most 2^31 - 1 pixels per metre.
constexpr double kLargestPixelsPerMetre = std::numeric_limits<std::int32_t>::max();
constexpr unsigned kSampleBits = 8;
constexpr unsigned kGammaTimes100000 = 45455;
constexpr unsigned kAbsoluteColorimetric = 3;

LodePNGColorType ColorTypeOf(std::uint64_t channels) {
  switch (channels) {
    case 1: return LCT_GREY;
    case 2: return LCT_GREY_ALPHA;
    case 3: return LCT_RGB;
    default: return LCT_RGBA;
  }
}

// The sRGB colour space, as the chunks of a PNG describe it.
void DescribeSrgb(LodePNGInfo& info) {
  info.gama_defined = 1;
  info.gama_gamma = kGammaTimes100000;
  info.chrm_defined = 1;
  info.chrm_white_x = 31270;
  info.chrm_white_y = 32900;
  info.chrm_red_x = 64000;
  info.chrm_red_y = 33000;
  info.chrm_green_x = 30000;
  info.chrm_green_y = 60000;
  info.chrm_blue_x = 15000;
  info.chrm_blue_y = 6000;
  info.srgb_defined = 1;
  info.srgb_intent = kAbsoluteColorimetric;
}

// Pixels per metre of a resolution in pixels per inch, halves away from zero; the resolution falls
// back to 72 when it is below 1 or its pixels per metre don't fit in pHYs.
std::uint32_t PixelsPerMetre(std::int32_t resolution) {
  const double perMetre = std::round(resolution * kInchesPerMetre);
  if (resolution < 1 || perMetre > kLargestPixelsPerMetre)
    return static_cast<std::uint32_t>(std::round(kDefaultPngResolution * kInchesPerMetre));
  return static_cast<std::uint32_t>(perMetre);
}

}  // namespace

std::optional<std::string> EncodePng(const RasterBuffer& image, std::uint32_t pixelsPerMetre) {
  if (!image.Consistent() || image.channels < 1 || image.channels > 4 || image.data.empty()) return std::nullopt;
  if (image.width > std::numeric_limits<unsigned>::max() || image.height > std::numeric_limits<unsigned>::max())
    return std::nullopt;
  lodepng::State state;
  const LodePNGColorType type = ColorTypeOf(image.channels);
  state.info_raw.colortype = type;
  state.info_raw.bitdepth = kSampleBits;
  state.info_png.color.colortype = type;
  state.info_png.color.bitdepth = kSampleBits;
  state.info_png.phys_defined = 1;
  state.info_png.phys_x = pixelsPerMetre;
  state.info_png.phys_y = pixelsPerMetre;
  state.info_png.phys_unit = 1;
  DescribeSrgb(state.info_png);
  std::vector<unsigned char> png;
  if (lodepng::encode(png, image.data, static_cast<unsigned>(image.width), static_cast<unsigned>(image.height),
                      state) != 0)
    return std::nullopt;
  return std::string(png.begin(), png.end());
}

bool ExportPng(const nlohmann::json& job, const ai::FilePath& path, const AIDoubleRect& bounds, std::string& error) {
  std::optional<ImageOptions> options = ReadExportOptions(job, error);
  if (!options) return false;
  // PNG holds no CMYK; transparency stays as the job asks.
  if (options->colorSpace != kGrayOption) options->colorSpace = kRgbOption;
  std::int32_t resolution = kDefaultPngResolution;
  if (!ReadFileResolution(job, resolution)) return false;
  if (!CheckImageSize(*options, bounds, kNoSideLimit, error)) return false;

  const AIArtHandle raster = options->RasteirzeCurentFile(bounds);
  RasterBuffer image;
  if (raster == nullptr || !ReadTrimmed(raster, image, error)) return false;
  if (image.channels < 1 || image.channels > 4) return false;
  if (image.channels % 2 == 0 && !image.MoveAlphaFromBeginToEnd(image)) return false;
  const std::optional<std::string> encoded = EncodePng(image, PixelsPerMetre(resolution));
  return encoded && WriteFileAtomically(path.GetFullPath().as_UTF8(), *encoded);
}
