// PSD files written as their rows come: the header and image resources first, then each band's
// part of every plane at its place in the file.
#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"

namespace {

constexpr std::uint16_t kResolutionInfo = 1005;
constexpr std::uint16_t kXmpResource = 1060;
constexpr std::uint16_t kResolutionPerInch = 1;
constexpr std::uint16_t kResolutionInInches = 1;
constexpr std::uint16_t kGrayMode = 1;
constexpr std::uint16_t kRgbMode = 3;
constexpr std::uint16_t kCmykMode = 4;

void AppendBigEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
}

// A resolution as a 16.16 fixed-point number, kept inside what it can hold.
std::uint32_t FixedPoint(double resolution) {
  const double clamped = std::clamp(resolution, 1.0 / 65536, 65535.0 + 65535.0 / 65536);
  return static_cast<std::uint32_t>(std::lround(clamped * 65536));
}

void AppendResource(std::string& section, std::uint16_t id, const std::string& data) {
  section += "8BIM";
  AppendBigEndian(section, id, 2);
  AppendBigEndian(section, 0, 2);  // an empty name, padded to an even length
  AppendBigEndian(section, static_cast<std::uint32_t>(data.size()), 4);
  section += data;
  if (data.size() % 2 != 0) section.push_back('\0');
}

// ResolutionInfo with the resolution both ways, and the XMP packet.
std::string ImageResources(double resolution, const std::string& xmp) {
  std::string info;
  for (int axis = 0; axis < 2; ++axis) {
    AppendBigEndian(info, FixedPoint(resolution), 4);
    AppendBigEndian(info, kResolutionPerInch, 2);
    AppendBigEndian(info, kResolutionInInches, 2);
  }
  std::string section;
  AppendResource(section, kResolutionInfo, info);
  AppendResource(section, kXmpResource, xmp);
  return section;
}

std::uint16_t ColorModeOf(const ImageOptions& options) {
  if (options.colorSpace == kGrayOption) return kGrayMode;
  return options.colorSpace == kCmykOption ? kCmykMode : kRgbMode;
}

// Everything before the image data: header, empty colour mode data, the image resources, empty
// layer and mask information, and the raw compression mark.
std::string Head(std::uint64_t width, std::uint64_t height, const ImageOptions& options, const std::string& xmp) {
  std::string bytes = "8BPS";
  AppendBigEndian(bytes, 1, 2);  // version
  bytes.append(6, '\0');         // reserved
  AppendBigEndian(bytes, static_cast<std::uint32_t>(ChannelsOfOptions(options)), 2);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(height), 4);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(width), 4);
  AppendBigEndian(bytes, 8, 2);  // bits per sample
  AppendBigEndian(bytes, ColorModeOf(options), 2);
  AppendBigEndian(bytes, 0, 4);  // no colour mode data
  const std::string resources = ImageResources(options.resolution, xmp);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(resources.size()), 4);
  bytes += resources;
  AppendBigEndian(bytes, 0, 4);  // no layer and mask information
  AppendBigEndian(bytes, 0, 2);  // raw image data
  return bytes;
}

bool PutAt(std::FILE* file, std::uint64_t offset, const void* bytes, std::size_t count) {
  return ::fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 && std::fwrite(bytes, 1, count, file) == count;
}

}  // namespace

PsdRows::PsdRows(std::uint64_t width, std::uint64_t height, const ImageOptions& options, const std::string& xmp,
                 std::FILE* file)
    : file_(file),
      rows_{width, height, ChannelsOfOptions(options)},
      cmyk_(options.colorSpace == kCmykOption),
      alpha_(options.transparentBackground) {
  failed_ = width == 0 || height == 0 || width > kLargestPsdSide || height > kLargestPsdSide;
  if (failed_) return;
  const std::string head = Head(width, height, options, xmp);
  planesStart_ = head.size();
  failed_ = !PutAt(file_, 0, head.data(), head.size());
}

bool PsdRows::Add(const RasterBuffer& rows) {
  const std::uint64_t first = rows_.taken;
  failed_ = failed_ || !rows_.Take(rows) || !WritePlanes(rows, first);
  return !failed_;
}

bool PsdRows::Finish() {
  if (failed_ || !rows_.Complete()) return false;
  failed_ = true;  // nothing more can be added
  return true;
}

// The rows of every plane, which lie together in the file from the plane's row `first`.
bool PsdRows::WritePlanes(const RasterBuffer& rows, std::uint64_t first) {
  const std::uint64_t channels = rows_.channels;
  const std::uint64_t planeSize = rows_.width * rows_.height;
  std::vector<std::uint8_t> plane(rows.width * rows.height);
  for (std::uint64_t index = 0; index < channels; ++index) {
    // Colour channels first; the alpha, stored first in a pixel, goes last.
    const std::uint64_t channel = alpha_ ? (index + 1) % channels : index;
    const bool invert = cmyk_ && !(alpha_ && channel == 0);
    for (std::uint64_t pixel = 0; pixel < plane.size(); ++pixel) {
      const std::uint8_t sample = rows.data[pixel * channels + channel];
      plane[pixel] = static_cast<std::uint8_t>(invert ? 255 - sample : sample);
    }
    if (!PutAt(file_, planesStart_ + index * planeSize + first * rows_.width, plane.data(), plane.size())) return false;
  }
  return true;
}
