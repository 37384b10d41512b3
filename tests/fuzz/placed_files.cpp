// Any bytes as every kind of placed file: each reader either answers a size above 0 (or pixels
// that fill their size) or refuses the bytes with std::runtime_error.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "io/PlacedFilePixels.h"
#include "io/PlacedFileSizes.h"

namespace {

using SizeReader = host::io::PlacedSize (*)(std::string_view);

// Every reader gets the same bytes, whatever format they resemble, so each must also refuse the
// other formats' files properly.
constexpr SizeReader kPlacedReaders[] = {host::io::ReadPngSize, host::io::ReadJpegSize,          host::io::ReadTiffSize,
                                         host::io::ReadGifSize, host::io::ReadSvgSize,           host::io::ReadPdfSize,
                                         host::io::ReadEpsSize, host::io::ReadNativeDocumentSize};

using PixelReader = host::io::PlacedPixels (*)(std::string_view);

constexpr PixelReader kPixelReaders[] = {host::io::ReadPngPixels, host::io::ReadJpegPixels, host::io::ReadTiffPixels,
                                         host::io::ReadGifPixels};

}  // namespace

// Each call has its own try, so one refusal doesn't keep the later readers from running. An
// exception other than std::runtime_error leaves the function and counts as a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (SizeReader read : kPlacedReaders) {
    try {
      const host::io::PlacedSize placed = read(bytes);
      // The negated comparison also aborts on NaN, which a test for <= 0 would let through.
      if (!(placed.width > 0) || !(placed.height > 0)) std::abort();
    } catch (const std::runtime_error&) {
    }
  }
  for (PixelReader read : kPixelReaders) {
    try {
      const host::io::PlacedPixels pixels = read(bytes);
      // The product is taken in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and match an
      // empty argb.
      if (pixels.width == 0 || pixels.argb.size() != uint64_t{pixels.width} * pixels.height) std::abort();
    } catch (const std::runtime_error&) {
    }
  }
  try {
    host::io::ReadPlacedText(bytes);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
