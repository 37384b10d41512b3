#include "RasterBuffer.h"

#include <algorithm>
#include <limits>

#include "AIArt.h"

namespace {

constexpr std::uint64_t kLargestRasterSide = std::numeric_limits<int32_t>::max();

// The whole raster as one tile of the buffer's memory, channel i at offset i of each pixel.
struct WholeTile {
  AIRasterSlice slice;
  AIRasterTile tile;
};

WholeTile WholeTileOf(const RasterBuffer& buffer, std::uint8_t* data) {
  WholeTile whole;
  whole.slice.bottom = static_cast<int32_t>(buffer.height);
  whole.slice.right = static_cast<int32_t>(buffer.width);
  whole.slice.back = static_cast<int32_t>(buffer.channels);
  whole.tile.data = data;
  whole.tile.dataSize = buffer.data.size();
  whole.tile.rowBytes = static_cast<int64_t>(buffer.width * buffer.channels);
  whole.tile.columnBytes = static_cast<int64_t>(buffer.channels);
  return whole;
}

// Whether cutting `cut` from both ends of `size` leaves anything, without overflowing.
bool LeavesSomething(std::uint64_t size, std::uint64_t cut) { return cut <= size / 2 && size - 2 * cut > 0; }

}  // namespace

std::uint64_t ChannelsOfRasterSpace(int16_t colorSpace) {
  switch (colorSpace) {
    case kRasterSpaceGray: return 1;
    case kRasterSpaceRGB: return 3;
    case kRasterSpaceCMYK: return 4;
    case kRasterSpaceAlphaGray: return 2;
    case kRasterSpaceAlphaRGB: return 4;
    case kRasterSpaceAlphaCMYK: return 5;
    default: return 0;
  }
}

bool FitsRasterBudget(std::uint64_t width, std::uint64_t height, std::uint64_t channels) {
  if (width == 0 || height == 0 || channels == 0) return false;
  return width <= kRasterBufferBudget / channels / height;
}

RasterBuffer::RasterBuffer(AIArtHandle raster, bool& ok) {
  ok = false;
  int16_t type = 0;
  AIRasterRecord record;
  if (raster == nullptr || sAIArt->GetArtType(raster, &type) != kNoErr || type != kRasterArt ||
      sAIRaster->GetRasterInfo(raster, &record) != kNoErr)
    return;
  if (record.bounds.right <= 0 || record.bounds.bottom <= 0) return;
  const std::uint64_t space = ChannelsOfRasterSpace(record.colorSpace);
  const auto w = static_cast<std::uint64_t>(record.bounds.right);
  const auto h = static_cast<std::uint64_t>(record.bounds.bottom);
  if (space == 0 || !FitsRasterBudget(w, h, space)) return;
  width = w;
  height = h;
  channels = space;
  data.assign(width * height * channels, 0);
  const WholeTile whole = WholeTileOf(*this, data.data());
  if (sAIRaster->GetRasterTile(raster, &whole.slice, &whole.tile, &whole.slice) != kNoErr) {
    *this = RasterBuffer();
    return;
  }
  ok = true;
}

bool RasterBuffer::Consistent() const {
  if (channels == 0) return false;
  if (width == 0 || height == 0) return data.empty();
  return width <= std::numeric_limits<std::uint64_t>::max() / channels / height &&
         data.size() == width * height * channels;
}

bool RasterBuffer::Trim(std::uint64_t dx, std::uint64_t dy, RasterBuffer& out) const {
  if (!Consistent()) return false;
  if (dx == 0 && dy == 0) {
    out = *this;
    return true;
  }
  if (!LeavesSomething(width, dx) || !LeavesSomething(height, dy)) return false;
  RasterBuffer trimmed;
  trimmed.width = width - 2 * dx;
  trimmed.height = height - 2 * dy;
  trimmed.channels = channels;
  trimmed.data.resize(trimmed.width * trimmed.height * channels);
  const std::uint64_t rowSize = trimmed.width * channels;
  for (std::uint64_t row = 0; row < trimmed.height; ++row) {
    const auto from = data.begin() + static_cast<std::ptrdiff_t>(((dy + row) * width + dx) * channels);
    std::copy_n(from, rowSize, trimmed.data.begin() + static_cast<std::ptrdiff_t>(row * rowSize));
  }
  out = std::move(trimmed);
  return true;
}

bool RasterBuffer::MoveAlphaFromBeginToEnd(RasterBuffer& out) const {
  if (channels < 2 || !Consistent()) return false;
  RasterBuffer moved = *this;
  for (std::uint64_t pixel = 0; pixel < data.size(); pixel += channels) {
    const auto first = moved.data.begin() + static_cast<std::ptrdiff_t>(pixel);
    std::rotate(first, first + 1, first + static_cast<std::ptrdiff_t>(channels));
  }
  out = std::move(moved);
  return true;
}

AIArtHandle RasterBuffer::ToAIRaster(const AIRasterRecord& record, int16_t paintOrder, AIArtHandle reference) const {
  if (!Consistent() || data.empty() || ChannelsOfRasterSpace(record.colorSpace) != channels) return nullptr;
  if (width > kLargestRasterSide || height > kLargestRasterSide) return nullptr;
  AIArtHandle art = nullptr;
  if (sAIArt->NewArt(kRasterArt, paintOrder, reference, &art) != kNoErr || art == nullptr) return nullptr;
  AIRasterRecord sized = record;
  sized.bounds = {0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
  // The host only reads the samples it is handed.
  const WholeTile whole = WholeTileOf(*this, const_cast<std::uint8_t*>(data.data()));
  if (sAIRaster->SetRasterInfo(art, &sized) != kNoErr ||
      sAIRaster->SetRasterTile(art, &whole.slice, &whole.tile, &whole.slice) != kNoErr) {
    sAIArt->DisposeArt(art);
    return nullptr;
  }
  return art;
}
