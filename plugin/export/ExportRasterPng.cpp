// PNG export with libpng, band by band as the image is rasterized and straight into the file,
// which is written whole or not at all.
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "RasterBands.h"

struct PngRows::State {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  RowCount rows;
  bool failed = false;
};

namespace {

constexpr double kInchesPerMetre = 39.37007874015748;
constexpr std::int32_t kDefaultPngResolution = 72;
// pHYs holds at most 2^31 - 1 pixels per metre.
constexpr double kLargestPixelsPerMetre = std::numeric_limits<std::int32_t>::max();
constexpr int kSampleBits = 8;

int ColorTypeOf(std::uint64_t channels) {
  switch (channels) {
    case 1: return PNG_COLOR_TYPE_GRAY;
    case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case 3: return PNG_COLOR_TYPE_RGB;
    default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

void WriteToFile(png_structp png, png_bytep data, png_size_t length) {
  if (std::fwrite(data, 1, length, static_cast<PngRows::State*>(png_get_io_ptr(png))->file) != length)
    png_error(png, "can't write the file");
}
// The file is flushed once it is whole.
void FlushNothing(png_structp /*png*/) {}
void KeepQuiet(png_structp /*png*/, png_const_charp /*message*/) {}
[[noreturn]] void ReturnToEncoder(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

// Each of these calls libpng behind its own jump target; only trivially destructible objects live
// in their frames, so the jump back from an error skips no destructor.
bool WriteHeader(PngRows::State& state, std::uint32_t pixelsPerMetre) {
  if (setjmp(png_jmpbuf(state.png)) != 0) return false;
  png_set_write_fn(state.png, &state, WriteToFile, FlushNothing);
  png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(state.rows.width),
               static_cast<png_uint_32>(state.rows.height), kSampleBits, ColorTypeOf(state.rows.channels),
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(state.png, state.info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
  png_set_sRGB_gAMA_and_cHRM(state.png, state.info, PNG_sRGB_INTENT_ABSOLUTE);
  png_write_info(state.png, state.info);
  if (state.rows.channels % 2 == 0) png_set_swap_alpha(state.png);
  return true;
}

bool WriteRows(PngRows::State& state, const RasterBuffer& rows) {
  if (setjmp(png_jmpbuf(state.png)) != 0) return false;
  const std::uint64_t rowSize = rows.width * rows.channels;
  for (std::uint64_t row = 0; row < rows.height; ++row) png_write_row(state.png, rows.data.data() + row * rowSize);
  return true;
}

bool WriteEnd(PngRows::State& state) {
  if (setjmp(png_jmpbuf(state.png)) != 0) return false;
  png_write_end(state.png, nullptr);
  return true;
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

PngRows::PngRows(std::uint64_t width, std::uint64_t height, std::uint64_t channels, std::uint32_t pixelsPerMetre,
                 std::FILE* file)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.rows = {width, height, channels};
  state.file = file;
  state.failed = true;
  if (width == 0 || height == 0 || channels < 1 || channels > 4 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX)
    return;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ReturnToEncoder, KeepQuiet);
  if (state.png != nullptr) state.info = png_create_info_struct(state.png);
  state.failed = state.info == nullptr || !WriteHeader(state, pixelsPerMetre);
}

PngRows::~PngRows() { png_destroy_write_struct(&state_->png, &state_->info); }

bool PngRows::Add(const RasterBuffer& rows) {
  State& state = *state_;
  state.failed = state.failed || !state.rows.Take(rows) || !WriteRows(state, rows);
  return !state.failed;
}

bool PngRows::Finish() {
  State& state = *state_;
  if (state.failed || !state.rows.Complete() || !WriteEnd(state)) return false;
  state.failed = true;  // nothing more can be added
  return true;
}

std::optional<std::string> EncodePng(const RasterBuffer& image, std::uint32_t pixelsPerMetre) {
  return EncodeInMemory(image, [&image, pixelsPerMetre](std::FILE* file) {
    return std::make_unique<PngRows>(image.width, image.height, image.channels, pixelsPerMetre, file);
  });
}

bool ExportPng(const nlohmann::json& job, const ai::FilePath& path, const AIDoubleRect& bounds, std::string& error) {
  std::optional<ImageOptions> options = ReadExportOptions(job, error);
  if (!options) return false;
  // PNG holds no CMYK; transparency stays as the job asks.
  if (options->colorSpace != kGrayOption) options->colorSpace = kRgbOption;
  std::int32_t resolution = kDefaultPngResolution;
  if (!ReadFileResolution(job, resolution)) return false;
  if (!CheckImageSize(*options, bounds, kLargestPngSide, kBandedImageBudget, error)) return false;
  const std::uint64_t channels = ChannelsOfOptions(*options);
  const std::uint32_t pixelsPerMetre = PixelsPerMetre(resolution);
  return WriteBandedImage(*options, bounds, path, error,
                          [channels, pixelsPerMetre](const ImageSize& size, std::FILE* file) {
                            return std::make_unique<PngRows>(size.width, size.height, channels, pixelsPerMetre, file);
                          });
}
