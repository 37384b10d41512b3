// The PSD half of the resolution patchers: finds the ResolutionInfo image resource (id 1005) and
// rewrites its horizontal and vertical resolution.
#include <algorithm>

#include "PatchFile.h"
#include "ResolutionPatching.h"

namespace {

constexpr std::uint64_t kPsdHeaderSize = 30;
constexpr std::uint16_t kResolutionInfoId = 0x03ED;

// Offset of the ResolutionInfo data within the image resources section, found by walking its
// blocks: signature "8BIM", id, an even-padded name, data size, data padded to an even length.
bool FindResolutionInfo(const Bytes& section, std::uint64_t& dataOffset) {
  std::uint64_t block = 0;
  while (block <= section.size() && section.size() - block >= 9) {
    if (!std::equal(section.begin() + static_cast<std::ptrdiff_t>(block),
                    section.begin() + static_cast<std::ptrdiff_t>(block) + 4, "8BIM"))
      return false;
    std::uint16_t id = 0;
    ReadUInt16(section, block + 4, id);
    const std::uint64_t nameLength = (section[block + 6] & ~1U) + 2U;
    const std::uint64_t data = block + 10 + nameLength;
    if (data > section.size()) return false;
    if (id == kResolutionInfoId) {
      dataOffset = data;
      return true;
    }
    std::uint32_t dataSize = 0;
    ReadUInt32(section, block + 6 + nameLength, dataSize);
    block = data + dataSize;
    block += block % 2;
  }
  return false;
}

}  // namespace

bool PatchPsdResolution(const std::string& path, std::uint32_t resolution, std::string& error) {
  PatchFile file(path);
  if (!file.IsOpen()) return PatchFailure(error, "Can't open a file");
  if (file.Size() < kPsdHeaderSize) return PatchFailure(error, "File size is less than 30 bytes");
  Bytes header;
  file.ReadAt(0, kPsdHeaderSize, header);
  if (!std::equal(header.begin(), header.begin() + 4, "8BPS"))
    return PatchFailure(error, "File signature doesn't match");

  std::uint32_t colorModeLength = 0;
  ReadUInt32(header, 26, colorModeLength);
  const std::uint64_t sectionStart = std::uint64_t{colorModeLength} + 34;
  if (file.Size() < sectionStart) return PatchFailure(error, "Image Resources Section offset is too large");
  Bytes lengthField;
  file.ReadAt(sectionStart - 4, 4, lengthField);
  std::uint32_t sectionLength = 0;
  ReadUInt32(lengthField, 0, sectionLength);
  if (file.Size() - sectionStart < sectionLength) return PatchFailure(error, "Image Resources Section is too large");

  Bytes section;
  std::uint64_t dataOffset = 0;
  if (!file.ReadAt(sectionStart, sectionLength, section) || !FindResolutionInfo(section, dataOffset))
    return PatchFailure(error, "Can't find ResolutionInfo structure");
  const std::uint64_t horizontal = sectionStart + dataOffset;
  if (file.Size() - horizontal < 12) return PatchFailure(error, "Can't write ResolutionInfo structure");

  // The integer half of a 16.16 number, big-endian: larger resolutions stop at its largest value.
  const auto whole = static_cast<std::uint16_t>(std::min<std::uint32_t>(resolution, 0xFFFF));
  Bytes fixed(4, 0);
  WriteUInt16(fixed, 0, whole);
  if (!file.WriteAt(horizontal, fixed) || !file.WriteAt(horizontal + 8, fixed))
    return PatchFailure(error, kCantWriteFile);
  if (!file.Close()) return PatchFailure(error, kCantCloseFile);
  return true;
}
