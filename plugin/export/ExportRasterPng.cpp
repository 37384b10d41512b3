// PNG export with libpng, band by band as the image is rasterized; the file is written whole or
// not at all.
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <limits>

#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "RasterBands.h"
#include "document/FileHelpers.h"

struct PngRows::State {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string bytes;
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

void Collect(png_structp png, png_bytep data, png_size_t length) {
  static_cast<PngRows::State*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), length);
}
void FlushNothing(png_structp /*png*/) {}
void KeepQuiet(png_structp /*png*/, png_const_charp /*message*/) {}
[[noreturn]] void ReturnToEncoder(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

// Each of these calls libpng behind its own jump target; only trivially destructible objects live
// in their frames, so the jump back from an error skips no destructor.
bool WriteHeader(PngRows::State& state, std::uint32_t pixelsPerMetre) {
  if (setjmp(png_jmpbuf(state.png)) != 0) return false;
  png_set_write_fn(state.png, &state, Collect, FlushNothing);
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

PngRows::PngRows(std::uint64_t width, std::uint64_t height, std::uint64_t channels, std::uint32_t pixelsPerMetre)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.rows = {width, height, channels};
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

std::optional<std::string> PngRows::Finish() {
  State& state = *state_;
  if (state.failed || !state.rows.Complete() || !WriteEnd(state)) return std::nullopt;
  state.failed = true;  // nothing more can be added
  return std::move(state.bytes);
}

std::optional<std::string> EncodePng(const RasterBuffer& image, std::uint32_t pixelsPerMetre) {
  if (!image.Consistent()) return std::nullopt;
  PngRows png(image.width, image.height, image.channels, pixelsPerMetre);
  if (!png.Add(image)) return std::nullopt;
  return png.Finish();
}

bool ExportPng(const nlohmann::json& job, const ai::FilePath& path, const AIDoubleRect& bounds, std::string& error) {
  std::optional<ImageOptions> options = ReadExportOptions(job, error);
  if (!options) return false;
  // PNG holds no CMYK; transparency stays as the job asks.
  if (options->colorSpace != kGrayOption) options->colorSpace = kRgbOption;
  std::int32_t resolution = kDefaultPngResolution;
  if (!ReadFileResolution(job, resolution)) return false;
  if (!CheckImageSize(*options, bounds, kNoSideLimit, kBandedImageBudget, error)) return false;

  const std::optional<ImageSize> size = BandedImageSize(*options, bounds);
  if (!size) return false;
  PngRows png(size->width, size->height, ChannelsOfOptions(*options), PixelsPerMetre(resolution));
  const BandSink encode = [&png](const RasterBuffer& rows) { return png.Add(rows); };
  if (!RasterizeInBands(*options, bounds, encode, error)) return false;
  const std::optional<std::string> encoded = png.Finish();
  return encoded && WriteFileAtomically(path.GetFullPath().as_UTF8(), *encoded);
}
