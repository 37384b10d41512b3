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

}  // namespace host
