#include "io/PsdWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host::io {
namespace {

constexpr uint32_t kLongestPsdSide = 30000;
constexpr uint16_t kResolutionInfo = 1005;
constexpr uint16_t kXmpResource = 1060;
constexpr uint16_t kResolutionPerInch = 1;
constexpr uint16_t kResolutionInInches = 1;

void AppendBigEndian(std::string& bytes, uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
}

// A resolution as a 16.16 fixed-point number, kept inside what it can hold.
uint32_t FixedPoint(double resolution) {
  const double clamped = std::clamp(resolution, 1.0 / 65536, 65535.0 + 65535.0 / 65536);
  return static_cast<uint32_t>(std::lround(clamped * 65536));
}

void AppendResource(std::string& section, uint16_t id, const std::string& data) {
  section += "8BIM";
  AppendBigEndian(section, id, 2);
  AppendBigEndian(section, 0, 2);  // an empty name, padded to an even length
  AppendBigEndian(section, static_cast<uint32_t>(data.size()), 4);
  section += data;
  if (data.size() % 2 != 0) section.push_back('\0');
}

uint16_t PsdColorMode(int16_t space) {
  switch (space & ~kRasterAlphaFlag) {
    case kRasterGray: return 1;
    case kRasterCMYK: return 4;
    default: return 3;  // RGB
  }
}

// Every channel's samples, row after row, one channel after another.
void WritePlanes(const RasterPixels& pixels, AtomicFile& file) {
  const auto channels = static_cast<size_t>(RasterChannels(pixels.space));
  const bool alpha = HasAlpha(pixels.space);
  const bool inverted = (pixels.space & ~kRasterAlphaFlag) == kRasterCMYK;
  std::string row(pixels.width, '\0');
  for (size_t plane = 0; plane < channels; ++plane) {
    // Colour channels first; the alpha, stored first in a pixel, goes last.
    const size_t channel = alpha ? (plane + 1) % channels : plane;
    const bool invert = inverted && !(alpha && channel == 0);
    // Plain pointers: every sample of the largest rasters passes here, also in unoptimised builds.
    const uint8_t* sample = pixels.samples->data() + channel;
    for (size_t y = 0; y < pixels.height; ++y) {
      char* out = row.data();
      for (size_t x = 0; x < pixels.width; ++x, sample += channels)
        out[x] = static_cast<char>(invert ? 255 - *sample : *sample);
      file.Write(row);
    }
  }
}

}  // namespace

std::string PsdImageResources(double resolution, const std::string& xmp) {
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

void WritePsd(const RasterPixels& pixels, double resolution, const std::string& xmp, AtomicFile& file) {
  if (pixels.Empty()) throw std::runtime_error("no pixels to write");
  if (pixels.width > kLongestPsdSide || pixels.height > kLongestPsdSide)
    throw std::runtime_error("a PSD file holds at most 30000 pixels on each side");
  std::string header = "8BPS";
  AppendBigEndian(header, 1, 2);  // version
  header.append(6, '\0');         // reserved
  AppendBigEndian(header, static_cast<uint32_t>(RasterChannels(pixels.space)), 2);
  AppendBigEndian(header, pixels.height, 4);
  AppendBigEndian(header, pixels.width, 4);
  AppendBigEndian(header, 8, 2);  // bits per sample
  AppendBigEndian(header, PsdColorMode(pixels.space), 2);
  AppendBigEndian(header, 0, 4);  // no colour mode data
  const std::string resources = PsdImageResources(resolution, xmp);
  AppendBigEndian(header, static_cast<uint32_t>(resources.size()), 4);
  header += resources;
  AppendBigEndian(header, 0, 4);  // no layer and mask information
  AppendBigEndian(header, 0, 2);  // raw image data
  file.Write(header);
  WritePlanes(pixels, file);
}

}  // namespace host::io
