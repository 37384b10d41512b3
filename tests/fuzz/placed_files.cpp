// Any bytes as every kind of placed file: each reader either answers a size above 0 or refuses
// the bytes with std::runtime_error.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "io/PlacedFileSizes.h"

namespace {

using SizeReader = host::io::PlacedSize (*)(std::string_view);

constexpr SizeReader kPlacedReaders[] = {host::io::ReadPngSize, host::io::ReadJpegSize, host::io::ReadTiffSize,
                                         host::io::ReadGifSize, host::io::ReadSvgSize,  host::io::ReadPdfSize,
                                         host::io::ReadEpsSize, host::io::ReadNativeDocumentSize};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (SizeReader read : kPlacedReaders) {
    try {
      const host::io::PlacedSize placed = read(bytes);
      if (!(placed.width > 0) || !(placed.height > 0)) std::abort();
    } catch (const std::runtime_error&) {
    }
  }
  try {
    host::io::ReadPlacedText(bytes);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
