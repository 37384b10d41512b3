// Placed files read whole, within a bound.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "PlacedFileSizes.h"

namespace host::io {
namespace {

// Larger files are refused rather than read into memory.
constexpr std::uintmax_t kMaxPlacedFileBytes = std::uintmax_t{256} << 20;

}  // namespace

std::shared_ptr<const std::string> ReadPlacedFileBytes(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw std::runtime_error("can't read " + path);
  if (size > kMaxPlacedFileBytes) throw std::runtime_error("too large to place: " + path);
  std::ifstream stream(path, std::ios::binary);
  auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  if (!stream.good() && !stream.eof()) throw std::runtime_error("can't read " + path);
  return bytes;
}

}  // namespace host::io
