#include "RasterPixels.h"

#include <algorithm>

namespace host {

int RasterChannels(int16_t space) {
  switch (space) {
    case kRasterGray: return 1;
    case kRasterRGB: return 3;
    case kRasterCMYK: return 4;
    case kRasterGrayAlpha: return 2;
    case kRasterRGBAlpha: return 4;
    case kRasterCMYKAlpha: return 5;
    default: return 0;
  }
}

AIErr CheckRasterSize(int16_t space, uint64_t width, uint64_t height) {
  const int channels = RasterChannels(space);
  if (channels == 0 || width == 0 || height == 0) return kBadParameterErr;
  if (width > kRasterSampleBudget / channels / height) return kOutOfMemoryErr;
  return kNoErr;
}

void MoveAlphaLast(int16_t space, std::span<uint8_t> samples) {
  if (!HasAlpha(space)) return;
  const auto channels = static_cast<size_t>(RasterChannels(space));
  for (size_t at = 0; at + channels <= samples.size(); at += channels)
    std::rotate(samples.begin() + static_cast<ptrdiff_t>(at), samples.begin() + static_cast<ptrdiff_t>(at) + 1,
                samples.begin() + static_cast<ptrdiff_t>(at + channels));
}

std::vector<uint8_t> SamplesWithAlphaLast(const RasterPixels& pixels) {
  std::vector<uint8_t> samples = *pixels.samples;
  MoveAlphaLast(pixels.space, samples);
  return samples;
}

}  // namespace host
