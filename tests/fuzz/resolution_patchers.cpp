// Any bytes as a PSD or TIFF file given to the resolution patchers. The first byte chooses the
// patcher and the resolution's low byte; the rest is the file, written afresh for each input and
// removed after it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "export/ResolutionPatching.h"

namespace {

const std::string& InputPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("resolution_patchers_" + std::to_string(getpid()))).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  {
    std::ofstream file(InputPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  }
  const std::uint32_t resolution = 0x10000U + data[0];
  std::string error;
  switch (data[0] % 3) {
    case 0: PatchPsdResolution(InputPath(), resolution, error); break;
    case 1: PatchTiffResolution(InputPath(), resolution, error); break;
    default: RemoveIfdTags(InputPath(), {700, 33723, 34377, 34665}, error); break;
  }
  std::error_code ignored;
  std::filesystem::remove(InputPath(), ignored);
  return 0;
}
