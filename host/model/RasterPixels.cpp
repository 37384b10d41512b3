#include "RasterPixels.h"

#include <sys/mman.h>

#include <cstdint>

namespace host {
namespace {

constexpr size_t kHugePage = size_t{2} << 20U;

// An empty block with room for `count` samples, huge pages asked for over the whole ones of its
// memory before anything touches it; a system without them takes no notice.
std::shared_ptr<std::vector<uint8_t>> ReservedSamples(size_t count) {
  auto block = std::make_shared<std::vector<uint8_t>>();
  block->reserve(count);
  if (count < 2 * kHugePage) return block;
  const size_t skipped = (kHugePage - reinterpret_cast<uintptr_t>(block->data()) % kHugePage) % kHugePage;
  const size_t length = (count - skipped) / kHugePage * kHugePage;
  ::madvise(block->data() + skipped, length, MADV_HUGEPAGE);
  return block;
}

}  // namespace

std::shared_ptr<std::vector<uint8_t>> NewSamples(size_t count) {
  auto block = ReservedSamples(count);
  block->resize(count);
  return block;
}

std::shared_ptr<std::vector<uint8_t>> CopiedSamples(const std::vector<uint8_t>& from) {
  auto block = ReservedSamples(from.size());
  block->assign(from.begin(), from.end());
  return block;
}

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
