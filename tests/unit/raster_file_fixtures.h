// Small hand-made PSD and TIFF files for the resolution patchers: each a real one-pixel grey image
// that outside readers accept, laid out so that tests know where every patched field stands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/ByteFields.h"

inline void AppendNumber(Bytes& bytes, std::uint32_t value, int width, bool bigEndian) {
  for (int i = 0; i < width; ++i) {
    const int shift = 8 * (bigEndian ? width - 1 - i : i);
    bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFU));
  }
}

inline void AppendText(Bytes& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// ---- PSD ----

struct PsdBlock {
  std::uint16_t id = 0;
  std::string name;
  Bytes data;
  std::string signature = "8BIM";
};

// ResolutionInfo data: 72 ppi both ways, units 1 (inch) and 2 (cm) so that tests see them kept.
inline Bytes ResolutionInfoData() {
  Bytes data;
  for (int axis = 0; axis < 2; ++axis) {
    AppendNumber(data, 72U << 16U, 4, true);
    AppendNumber(data, 1, 2, true);
    AppendNumber(data, 2, 2, true);
  }
  return data;
}

inline PsdBlock ResolutionInfoBlock() { return {0x03ED, "", ResolutionInfoData()}; }

struct PsdFixture {
  Bytes bytes;
  std::uint64_t resolutionData = 0;  // file offset of the ResolutionInfo data, when there is one
};

inline PsdFixture MakePsd(const std::vector<PsdBlock>& blocks, std::uint32_t colorModeLength = 0) {
  PsdFixture psd;
  Bytes& b = psd.bytes;
  AppendText(b, "8BPS");
  AppendNumber(b, 1, 2, true);  // version
  b.insert(b.end(), 6, 0);      // reserved
  AppendNumber(b, 1, 2, true);  // channels
  AppendNumber(b, 1, 4, true);  // height
  AppendNumber(b, 1, 4, true);  // width
  AppendNumber(b, 8, 2, true);  // depth
  AppendNumber(b, 1, 2, true);  // grey
  AppendNumber(b, colorModeLength, 4, true);
  b.insert(b.end(), colorModeLength, 0);
  Bytes section;
  for (const PsdBlock& block : blocks) {
    AppendText(section, block.signature);
    AppendNumber(section, block.id, 2, true);
    section.push_back(static_cast<std::uint8_t>(block.name.size()));
    AppendText(section, block.name);
    if (block.name.size() % 2 == 0) section.push_back(0);
    AppendNumber(section, static_cast<std::uint32_t>(block.data.size()), 4, true);
    if (block.id == 0x03ED) psd.resolutionData = b.size() + 4 + section.size();
    section.insert(section.end(), block.data.begin(), block.data.end());
    if (block.data.size() % 2 != 0) section.push_back(0);
  }
  AppendNumber(b, static_cast<std::uint32_t>(section.size()), 4, true);
  b.insert(b.end(), section.begin(), section.end());
  AppendNumber(b, 0, 4, true);  // no layers
  AppendNumber(b, 0, 2, true);  // raw image data
  b.push_back(0x80);
  return psd;
}

// ---- TIFF ----

struct IfdEntry {
  std::uint16_t tag = 0;
  std::uint16_t type = 0;
  std::uint32_t count = 0;
  std::uint32_t value = 0;
};

inline constexpr std::uint16_t kShort = 3;
inline constexpr std::uint16_t kLong = 4;
inline constexpr std::uint16_t kRational = 5;
inline constexpr std::uint32_t kPixelAt = 8;
inline constexpr std::uint32_t kXRationalAt = 10;
inline constexpr std::uint32_t kYRationalAt = 18;
inline constexpr std::uint32_t kXmpAt = 26;
inline const std::string kXmpPacket = "<x:xmpmeta xmlns:x='adobe:ns:meta/'></x:xmpmeta>";

struct TiffFixture {
  Bytes bytes;
  std::uint32_t firstIfd = 0;
  std::uint32_t secondIfd = 0;
  std::uint64_t unitField = 0;  // file offset of the ResolutionUnit value field, when there is one
};

inline void AppendIfd(Bytes& bytes, const std::vector<IfdEntry>& entries, std::uint32_t next, bool bigEndian) {
  AppendNumber(bytes, static_cast<std::uint32_t>(entries.size()), 2, bigEndian);
  for (const IfdEntry& entry : entries) {
    AppendNumber(bytes, entry.tag, 2, bigEndian);
    AppendNumber(bytes, entry.type, 2, bigEndian);
    AppendNumber(bytes, entry.count, 4, bigEndian);
    if (entry.type == kShort && entry.count == 1) {
      AppendNumber(bytes, entry.value, 2, bigEndian);
      AppendNumber(bytes, 0, 2, bigEndian);
    } else {
      AppendNumber(bytes, entry.value, 4, bigEndian);
    }
  }
  AppendNumber(bytes, next, 4, bigEndian);
}

// The entries of a one-pixel grey image whose strip is the byte at kPixelAt.
inline std::vector<IfdEntry> ImageEntries() {
  return {{256, kShort, 1, 1}, {257, kShort, 1, 1},       {258, kShort, 1, 8}, {259, kShort, 1, 1},
          {262, kShort, 1, 1}, {273, kLong, 1, kPixelAt}, {279, kLong, 1, 1}};
}

// Two IFDs: the first with 12 entries (the image, 72 ppi in centimetres, an XMP packet and an
// Exif IFD), the second a plain image. `edit` may change the first IFD's entries before writing.
inline TiffFixture MakeTiff(bool bigEndian, const std::function<void(std::vector<IfdEntry>&)>& edit = {}) {
  TiffFixture tiff;
  Bytes& b = tiff.bytes;
  AppendText(b, bigEndian ? "MM" : "II");
  AppendNumber(b, 42, 2, bigEndian);
  const auto xmpLength = static_cast<std::uint32_t>(kXmpPacket.size());
  const std::uint32_t exifAt = kXmpAt + xmpLength + xmpLength % 2;
  tiff.firstIfd = exifAt + 18;
  AppendNumber(b, tiff.firstIfd, 4, bigEndian);
  b.push_back(0x80);
  b.push_back(0);
  for (int axis = 0; axis < 2; ++axis) {
    AppendNumber(b, 72, 4, bigEndian);
    AppendNumber(b, 1, 4, bigEndian);
  }
  AppendText(b, kXmpPacket);
  if (xmpLength % 2 != 0) b.push_back(0);
  AppendIfd(b, {{36864, 7, 4, 0}}, 0, bigEndian);  // ExifVersion "0230" written below
  std::copy_n("0230", 4, b.end() - 8);

  std::vector<IfdEntry> entries = ImageEntries();
  entries.push_back({282, kRational, 1, kXRationalAt});
  entries.push_back({283, kRational, 1, kYRationalAt});
  entries.push_back({296, kShort, 1, 3});
  entries.push_back({700, 1, xmpLength, kXmpAt});
  entries.push_back({34665, kLong, 1, exifAt});
  if (edit) edit(entries);
  tiff.secondIfd = tiff.firstIfd + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].tag == 296) tiff.unitField = tiff.firstIfd + 2 + 12 * i + 8;
  AppendIfd(b, entries, tiff.secondIfd, bigEndian);
  AppendIfd(b, ImageEntries(), 0, bigEndian);
  return tiff;
}
