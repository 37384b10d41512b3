// JPEG export with libjpeg-turbo, band by band as the image is rasterized and straight into the
// file: the encoder's errors return here through a jump, never ending the process, and the file is
// written whole or not at all.
#include <csetjmp>
#include <cstdio>
#include <limits>

#include <jpeglib.h>

#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "RasterBands.h"
#include "base/RequestKeys.h"

struct JpegRows::State {
  jpeg_compress_struct info{};
  jpeg_error_mgr manager{};
  std::jmp_buf escape{};
  RowCount rows;
  bool failed = false;
};

namespace {

constexpr int kJfifDotsPerInch = 1;
constexpr std::int32_t kDefaultJpegDensity = 72;
constexpr std::int32_t kLargestJpegDensity = std::numeric_limits<std::uint16_t>::max();

[[noreturn]] void ReturnToEncoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegRows::State*>(info->client_data)->escape, 1);
}

void KeepQuiet(j_common_ptr) {}

// Each of these calls the encoder behind its own jump target; only trivially destructible objects
// live in their frames, so the jump back from an encoder error skips no destructor.
bool StartCompress(JpegRows::State& state, int quality, std::uint16_t density, std::FILE* file) {
  jpeg_compress_struct& info = state.info;
  if (setjmp(state.escape) != 0) return false;
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(state.rows.width);
  info.image_height = static_cast<JDIMENSION>(state.rows.height);
  info.input_components = static_cast<int>(state.rows.channels);
  info.in_color_space = state.rows.channels == 3 ? JCS_RGB : JCS_GRAYSCALE;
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
  return true;
}

bool WriteRows(JpegRows::State& state, const RasterBuffer& rows) {
  if (setjmp(state.escape) != 0) return false;
  const std::uint64_t rowSize = rows.width * rows.channels;
  for (std::uint64_t row = 0; row < rows.height; ++row) {
    // The encoder only reads the rows it is handed.
    JSAMPROW samples = const_cast<JSAMPLE*>(rows.data.data() + row * rowSize);
    jpeg_write_scanlines(&state.info, &samples, 1);
  }
  return true;
}

bool FinishCompress(JpegRows::State& state) {
  if (setjmp(state.escape) != 0) return false;
  jpeg_finish_compress(&state.info);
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

JpegRows::JpegRows(std::uint64_t width, std::uint64_t height, std::uint64_t channels, int quality,
                   std::uint16_t density, std::FILE* file)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.rows = {width, height, channels};
  state.info.err = jpeg_std_error(&state.manager);
  state.info.client_data = &state;
  state.manager.error_exit = ReturnToEncoder;
  state.manager.output_message = KeepQuiet;
  state.failed = (channels != 1 && channels != 3) || width == 0 || height == 0 || width > kLargestJpegSide ||
                 height > kLargestJpegSide || !StartCompress(state, quality, density, file);
}

JpegRows::~JpegRows() { jpeg_destroy_compress(&state_->info); }

bool JpegRows::Add(const RasterBuffer& rows) {
  State& state = *state_;
  state.failed = state.failed || !state.rows.Take(rows) || !WriteRows(state, rows);
  return !state.failed;
}

bool JpegRows::Finish() {
  State& state = *state_;
  if (state.failed || !state.rows.Complete() || !FinishCompress(state)) return false;
  state.failed = true;  // nothing more can be added
  return true;
}

std::optional<std::string> EncodeJpeg(const RasterBuffer& image, int quality, std::uint16_t density) {
  return EncodeInMemory(image, [&image, quality, density](std::FILE* file) {
    return std::make_unique<JpegRows>(image.width, image.height, image.channels, quality, density, file);
  });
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
  if (!CheckImageSize(*options, bounds, kLargestJpegSide, kBandedImageBudget, error)) return false;
  const std::uint64_t channels = ChannelsOfOptions(*options);
  const auto fileDensity = static_cast<std::uint16_t>(density);
  return WriteBandedImage(
      *options, bounds, path, error, [channels, quality, fileDensity](const ImageSize& size, std::FILE* file) {
        return std::make_unique<JpegRows>(size.width, size.height, channels, quality, fileDensity, file);
      });
}
