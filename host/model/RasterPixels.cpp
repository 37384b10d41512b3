#include "RasterPixels.h"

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
  // Plain pointers: rows of the largest rasters pass here, also in unoptimised builds.
  uint8_t* pixel = samples.data();
  for (size_t at = 0; at + channels <= samples.size(); at += channels, pixel += channels) {
    const uint8_t alpha = pixel[0];
    for (size_t channel = 1; channel < channels; ++channel) pixel[channel - 1] = pixel[channel];
    pixel[channels - 1] = alpha;
  }
}

std::vector<uint8_t> SamplesWithAlphaLast(const RasterPixels& pixels) {
  std::vector<uint8_t> samples = *pixels.samples;
  MoveAlphaLast(pixels.space, samples);
  return samples;
}

}  // namespace host
