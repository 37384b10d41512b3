// JPEG export with libjpeg-turbo: the encoder's errors return here through a jump, never ending
// the process, and the file is written whole or not at all.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <jpeglib.h>

#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "core/RequestKeys.h"
#include "document/FileHelpers.h"

namespace {

constexpr int kJfifDotsPerInch = 1;
constexpr std::int32_t kDefaultJpegDensity = 72;
constexpr std::int32_t kLargestJpegDensity = std::numeric_limits<std::uint16_t>::max();
// Fewer bytes than this can't be a JPEG file.
constexpr unsigned long kSmallestJpegSize = 20;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

[[noreturn]] void ReturnToEncoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

void KeepQuiet(j_common_ptr) {}

// Only trivially destructible objects live in this frame, so the jump back from an encoder error
// skips no destructor. The bytes are the encoder's memory, freed by the caller.
bool Compress(const RasterBuffer& image, int quality, std::uint16_t density, unsigned char** bytes,
              unsigned long* size) {
  jpeg_compress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = ReturnToEncoder;
  errors.manager.output_message = KeepQuiet;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, bytes, size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = static_cast<int>(image.channels);
  info.in_color_space = image.channels == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  for (int component = 0; component < info.num_components; ++component) {
    info.comp_info[component].h_samp_factor = 1;
    info.comp_info[component].v_samp_factor = 1;
  }
  info.write_JFIF_header = TRUE;
  info.density_unit = kJfifDotsPerInch;
  info.X_density = density;
  info.Y_density = density;
  jpeg_start_compress(&info, TRUE);
  const std::uint64_t rowSize = image.width * image.channels;
  while (info.next_scanline < info.image_height) {
    // The encoder only reads the rows it is handed.
    JSAMPROW row = const_cast<JSAMPLE*>(image.data.data() + info.next_scanline * rowSize);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// "jpegQuality" by name, letter case counting; any other name, and none, is the best quality.
int QualityOf(const nlohmann::json& job) {
  const std::string name = ReadPresent<std::string>(job, "jpegQuality", "");
  if (name == "Low") return 80;
  if (name == "Medium") return 90;
  if (name == "High") return 95;
  return 100;
}

}  // namespace

std::optional<std::string> EncodeJpeg(const RasterBuffer& image, int quality, std::uint16_t density) {
  if (!image.Consistent() || (image.channels != 1 && image.channels != 3)) return std::nullopt;
  if (image.width == 0 || image.height == 0 || image.width > kLargestJpegSide || image.height > kLargestJpegSide)
    return std::nullopt;
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  const bool compressed = Compress(image, quality, density, &bytes, &size);
  std::optional<std::string> encoded;
  if (compressed && bytes != nullptr && size >= kSmallestJpegSize)
    encoded.emplace(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return encoded;
}

bool ExportJpeg(const nlohmann::json& job, const ai::FilePath& path, const AIDoubleRect& bounds, std::string& error) {
  std::optional<ImageOptions> options = ReadExportOptions(job, error);
  if (!options) return false;
  // JPEG holds no CMYK here and no transparency.
  if (options->colorSpace != kGrayOption) options->colorSpace = kRgbOption;
  options->transparentBackground = false;
  const int quality = QualityOf(job);
  std::int32_t density = kDefaultJpegDensity;
  if (!ReadFileResolution(job, density)) return false;
  if (density < 1 || density > kLargestJpegDensity) density = kDefaultJpegDensity;
  if (!CheckImageSize(*options, bounds, kLargestJpegSide, error)) return false;

  const AIArtHandle raster = options->RasteirzeCurentFile(bounds);
  RasterBuffer image;
  if (raster == nullptr || !ReadTrimmed(raster, image, error)) return false;
  if (image.channels != 1 && image.channels != 3) return false;
  const std::optional<std::string> encoded = EncodeJpeg(image, quality, static_cast<std::uint16_t>(density));
  return encoded && WriteFileAtomically(path.GetFullPath().as_UTF8(), *encoded);
}
