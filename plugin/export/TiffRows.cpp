// TIFF files written with libtiff as their rows come, strip by strip into the open file.
#include <tiffio.h>
#include <unistd.h>

#include <cstdarg>

#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"

// What lasts from one band to the next. `failed` is never cleared by Add or Finish once set: from
// then on Add writes nothing and Finish returns false.
struct TiffRows::State {
  TIFF* tiff = nullptr;
  RowCount rows;
  bool alpha = false;
  bool failed = false;
};

namespace {

int KeepQuiet(TIFF* /*tiff*/, void* /*data*/, const char* /*module*/, const char* /*format*/, va_list /*arguments*/) {
  return 1;  // handled: nothing reaches libtiff's global handlers
}

// libtiff on its own descriptor of the file, which it closes with the TIFF.
TIFF* TiffOnCopyOf(std::FILE* file) {
  // Bytes still buffered in the stream must reach the file before libtiff writes to it through
  // another descriptor.
  if (std::fflush(file) != 0) return nullptr;
  // A duplicate, so that TIFFClose leaves the caller's stream open. Both descriptors share one
  // file position.
  const int descriptor = ::dup(::fileno(file));
  if (descriptor < 0) return nullptr;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, KeepQuiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, KeepQuiet, nullptr);
  TIFF* tiff = TIFFFdOpenExt(descriptor, "export", "w", options);
  TIFFOpenOptionsFree(options);
  // libtiff takes over the descriptor only when the open succeeds; otherwise it has to be closed
  // here.
  if (tiff == nullptr) ::close(descriptor);
  return tiff;
}

std::uint16_t PhotometricOf(const ImageOptions& options) {
  if (options.colorSpace == kGrayOption) return PHOTOMETRIC_MINISBLACK;
  return options.colorSpace == kCmykOption ? PHOTOMETRIC_SEPARATED : PHOTOMETRIC_RGB;
}

bool SetImageFields(TIFF* tiff, const RowCount& rows, const ImageOptions& options) {
  // The order matters: TIFFDefaultStripSize works from the width, sample layout and compression
  // set before it. The chain stops at the first field libtiff refuses.
  bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(rows.width)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(rows.height)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) == 1 &&
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(rows.channels)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PhotometricOf(options)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, options.lzwCompression ? COMPRESSION_LZW : COMPRESSION_NONE) == 1 &&
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, options.resolution) == 1 &&
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, options.resolution) == 1 &&
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == 1;
  if (ok && options.colorSpace == kCmykOption) ok = TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK) == 1;
  // Declares the last sample of each pixel as alpha that the colours are not multiplied by;
  // without it a reader couldn't tell what the additional sample means.
  if (ok && options.transparentBackground) {
    const std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    ok = TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra) == 1;
  }
  return ok;
}

// The rows, the alpha moved from first in each pixel to last as the file stores it.
bool WriteScanlines(TIFF* tiff, const RasterBuffer& rows, std::uint64_t first, bool alpha) {
  RasterBuffer moved;
  if (alpha && !rows.MoveAlphaFromBeginToEnd(moved)) return false;
  // Rows without alpha are written from the caller's buffer, without a copy.
  const RasterBuffer& written = alpha ? moved : rows;
  const std::uint64_t rowSize = written.width * written.channels;
  for (std::uint64_t row = 0; row < written.height; ++row) {
    // Row numbers count through the whole image: when 32 rows came before, row 0 of this band is
    // written as 32. Compressed strips need their rows in rising order.
    if (TIFFWriteScanline(tiff, const_cast<std::uint8_t*>(written.data.data() + row * rowSize),
                          static_cast<std::uint32_t>(first + row), 0) != 1)
      return false;
  }
  return true;
}

}  // namespace

TiffRows::TiffRows(std::uint64_t width, std::uint64_t height, const ImageOptions& options, std::FILE* file)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.rows = {width, height, ChannelsOfOptions(options)};
  state.alpha = options.transparentBackground;
  // Set before the size check, so that an early return leaves an encoder that refuses every row.
  state.failed = true;
  if (width == 0 || height == 0 || width > UINT32_MAX || height > UINT32_MAX) return;
  state.tiff = TiffOnCopyOf(file);
  state.failed = state.tiff == nullptr || !SetImageFields(state.tiff, state.rows, options);
}

TiffRows::~TiffRows() {
  // Still open only when Finish was not reached or refused; after closing, Finish clears the
  // pointer so that the TIFF isn't closed twice.
  if (state_->tiff != nullptr) TIFFClose(state_->tiff);
}

bool TiffRows::Add(const RasterBuffer& rows) {
  State& state = *state_;
  // Read ahead of Take, as WriteScanlines needs the number of the first of these rows.
  const std::uint64_t first = state.rows.taken;
  // The conditions run in order, so after a failure, or when Take refuses the rows, nothing
  // reaches the TIFF.
  state.failed = state.failed || !state.rows.Take(rows) || !WriteScanlines(state.tiff, rows, first, state.alpha);
  return !state.failed;
}

bool TiffRows::Finish() {
  State& state = *state_;
  if (state.failed || !state.rows.Complete()) return false;
  state.failed = true;  // nothing more can be added
  // Written and flushed explicitly because TIFFClose returns no result, so an error during it
  // would go unnoticed.
  const bool written = TIFFWriteDirectory(state.tiff) == 1 && TIFFFlush(state.tiff) == 1;
  TIFFClose(state.tiff);
  state.tiff = nullptr;
  return written;
}
