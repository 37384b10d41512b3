// The TIFF half of the resolution patchers: the resolution entries of the first IFD and the
// removal of entries from it.
#include <algorithm>

#include "PatchFile.h"
#include "ResolutionPatching.h"

namespace {

// Two bytes of tag, two of field type, four of value count and four of value or offset.
constexpr std::uint64_t kEntrySize = 12;
// TIFF offsets have 32 bits, so nothing past this size could be addressed.
constexpr std::uint64_t kLargestTiffSize = std::uint64_t{1} << 32U;
constexpr std::uint16_t kResolutionUnitInch = 2;

// Where the resolution entries point, or 0 (and false for the unit) when the IFD has none.
struct ResolutionEntries {
  // 0 can stand for a missing entry because the file's header lies there, never a resolution.
  std::uint32_t xOffset = 0;
  std::uint32_t yOffset = 0;
  bool hasUnit = false;
  // The position in the file of the unit's value field, not the unit itself.
  std::uint64_t unitField = 0;
};

// Checks the three entries of the IFD (the last of a repeated tag counts); every failure comes
// before anything is written.
bool FindResolutionEntries(const Bytes& entries, std::uint16_t entryCount, std::uint64_t entriesStart, bool bigEndian,
                           ResolutionEntries& found, std::string& error) {
  for (std::uint32_t i = 0; i < entryCount; ++i) {
    const auto at = static_cast<std::uint32_t>(i * kEntrySize);  // below 12 x 65536
    std::uint16_t tag = 0;
    ReadUInt16(entries, at, bigEndian, tag);
    // A RATIONAL takes 8 bytes and can't fit the 4-byte value field, so what is read here is the
    // file offset of the number, which WriteResolution later overwrites.
    if (tag == 282 && !GetEntryValueUInt32(entries, at, {282, kTiffRational, 1}, bigEndian, found.xOffset))
      return PatchFailure(error, "Can't read XResolution offset");
    if (tag == 283 && !GetEntryValueUInt32(entries, at, {283, kTiffRational, 1}, bigEndian, found.yOffset))
      return PatchFailure(error, "Can't read YResolution offset");
    // A SHORT sits in the value field itself. Its value is read only to check the entry's form;
    // what is kept is where to write the new one.
    if (tag == 296) {
      std::uint32_t value = 0;
      if (!GetEntryValueUInt32(entries, at, {296, kTiffShort, 1}, bigEndian, value))
        return PatchFailure(error, "Can't read ResolutionUnit");
      found.hasUnit = true;
      // With the IFD at offset 8 the entries start at 10; for the third entry `at` is 24, so its
      // value field is at 10 + 24 + 8 = 42.
      found.unitField = entriesStart + at + 8;
    }
  }
  return true;
}

bool RationalFits(const PatchFile& file, std::uint32_t offset) {
  // Offset 0 passes because nothing is written for a missing entry. The sum is made in 64 bits, so
  // an offset near the 32-bit limit can't wrap.
  return offset == 0 || std::uint64_t{offset} + 8 <= file.Size();
}

// Opens the file and reads its header; false with the error text on failure.
bool OpenTiff(PatchFile& file, bool& bigEndian, std::uint32_t& ifdOffset, std::uint16_t& entryCount,
              std::string& error) {
  if (!file.IsOpen()) return PatchFailure(error, "Can't open a file");
  std::uint64_t fileSize = 0;
  return ReadTiffHeader(file, fileSize, bigEndian, ifdOffset, entryCount, error);
}

// A failing close turns the whole call into a failure, even after every write succeeded.
bool CloseTiff(PatchFile& file, std::string& error) { return file.Close() || PatchFailure(error, kCantCloseFile); }

}  // namespace

bool ReadTiffHeader(const PatchFile& file, std::uint64_t& fileSize, bool& bigEndian, std::uint32_t& firstIfdOffset,
                    std::uint16_t& entryCount, std::string& error) {
  fileSize = file.Size();
  // The header is 8 bytes: byte order, magic number and the offset of the first IFD.
  if (fileSize < 8) return PatchFailure(error, "File size is less than 8 bytes");
  if (fileSize > kLargestTiffSize) return PatchFailure(error, "File size is bigger than 4 Gb");
  Bytes header;
  if (!file.ReadAt(0, 8, header)) return PatchFailure(error, "Can't read endianness");
  if (header[0] == 'M' && header[1] == 'M') bigEndian = true;
  else if (header[0] == 'I' && header[1] == 'I') bigEndian = false;
  else return PatchFailure(error, "Can't read endianness");
  std::uint16_t magic = 0;
  ReadUInt16(header, 2, bigEndian, magic);
  // The magic number is read in the byte order just found, so it also confirms that order.
  if (magic != 42) return PatchFailure(error, "Not a TIFF file");
  ReadUInt32(header, 4, bigEndian, firstIfdOffset);
  Bytes count;
  // The least an IFD takes beyond its entries is 6 bytes: the 2-byte count and the 4-byte link to
  // the next IFD.
  if (fileSize < std::uint64_t{firstIfdOffset} + 6 || !file.ReadAt(firstIfdOffset, 2, count))
    return PatchFailure(error, "IFD offset is too large");
  ReadUInt16(count, 0, bigEndian, entryCount);
  return true;
}

bool GetEntryValueUInt32(const Bytes& entries, std::uint32_t entryOffset, const TiffEntry& expected, bool bigEndian,
                         std::uint32_t& value) {
  // This check covers all four fields, which is why the results of the first three reads aren't
  // tested.
  if (std::uint64_t{entryOffset} + kEntrySize > entries.size()) return false;
  TiffEntry entry;
  ReadUInt16(entries, entryOffset, bigEndian, entry.tag);
  ReadUInt16(entries, entryOffset + 2ULL, bigEndian, entry.fieldType);
  ReadUInt32(entries, entryOffset + 4ULL, bigEndian, entry.valueCount);
  // `value` is written only after the form matches, so a mismatch leaves the caller's default in
  // place.
  if (entry.tag != expected.tag || entry.fieldType != expected.fieldType || entry.valueCount != expected.valueCount)
    return false;
  return ReadUInt32(entries, entryOffset + 8ULL, bigEndian, value);
}

bool WriteResolution(PatchFile& file, std::uint32_t offset, bool bigEndian, std::uint32_t numerator,
                     std::uint32_t denominator) {
  if (std::uint64_t{offset} + 8 > file.Size()) return false;
  Bytes rational(8, 0);
  WriteUInt32(rational, 0, bigEndian, numerator);
  WriteUInt32(rational, 4, bigEndian, denominator);
  return file.WriteAt(offset, rational);
}

bool PatchTiffResolution(const std::string& path, std::uint32_t resolution, std::string& error) {
  PatchFile file(path);
  bool bigEndian = false;
  std::uint32_t ifdOffset = 0;
  std::uint16_t entryCount = 0;
  if (!OpenTiff(file, bigEndian, ifdOffset, entryCount, error)) return false;
  // The entries follow the 2-byte count.
  const std::uint64_t entriesStart = std::uint64_t{ifdOffset} + 2;
  Bytes entries;
  // All entries are read at once, and a count that runs past the file's end fails here, before any
  // write.
  if (!file.ReadAt(entriesStart, kEntrySize * entryCount, entries)) return PatchFailure(error, "IFD size is too large");

  ResolutionEntries found;
  if (!FindResolutionEntries(entries, entryCount, entriesStart, bigEndian, found, error)) return false;
  // Both rationals are checked before either is written, so a failure leaves the file unchanged.
  if (!RationalFits(file, found.xOffset)) return PatchFailure(error, "Can't write XResolution");
  if (!RationalFits(file, found.yOffset)) return PatchFailure(error, "Can't write YResolution");

  if (found.xOffset != 0 && !WriteResolution(file, found.xOffset, bigEndian, resolution, 1))
    return PatchFailure(error, kCantWriteFile);
  if (found.yOffset != 0 && !WriteResolution(file, found.yOffset, bigEndian, resolution, 1))
    return PatchFailure(error, kCantWriteFile);
  if (found.hasUnit) {
    // In either byte order a SHORT fills the first two bytes of the 4-byte field, and the other
    // two are zeroed: 00 02 00 00 big-endian, 02 00 00 00 little-endian.
    Bytes unit(4, 0);
    WriteUInt16(unit, 0, bigEndian, kResolutionUnitInch);
    if (!file.WriteAt(found.unitField, unit)) return PatchFailure(error, kCantWriteFile);
  }
  return CloseTiff(file, error);
}

bool RemoveIfdTags(const std::string& path, const std::set<std::uint16_t>& tags, std::string& error) {
  // Refused before the file is opened.
  if (tags.empty()) return PatchFailure(error, "No IFD tags to remove");
  PatchFile file(path);
  bool bigEndian = false;
  std::uint32_t ifdOffset = 0;
  std::uint16_t entryCount = 0;
  if (!OpenTiff(file, bigEndian, ifdOffset, entryCount, error)) return false;
  // Count, entries and link: 2 + 36 + 4 = 42 bytes for three entries.
  const std::uint64_t ifdLength = 2 + kEntrySize * entryCount + 4;
  Bytes ifd;
  if (!file.ReadAt(ifdOffset, ifdLength, ifd)) return PatchFailure(error, "IFD size is too large");

  // The new IFD is built on zero bytes of the old one's length: count, kept entries, next-IFD link.
  Bytes rewritten(ifdLength, 0);
  std::uint16_t kept = 0;
  for (std::uint64_t i = 0; i < entryCount; ++i) {
    const std::uint64_t at = 2 + i * kEntrySize;
    std::uint16_t tag = 0;
    ReadUInt16(ifd, at, bigEndian, tag);
    if (tags.count(tag) != 0) continue;
    // The destination follows the number kept so far, not the old index, which closes the gaps.
    // When the second of three entries is dropped, the third moves from byte 26 to byte 14.
    std::copy_n(ifd.begin() + static_cast<std::ptrdiff_t>(at), kEntrySize,
                rewritten.begin() + static_cast<std::ptrdiff_t>(2 + kept * kEntrySize));
    ++kept;
  }
  // Nothing has been written yet, so both cases only close the file and report success.
  if (kept == 0 || kept == entryCount) return CloseTiff(file, error);
  WriteUInt16(rewritten, 0, bigEndian, kept);
  // Readers expect the link right after the last entry. With two of three entries kept it moves
  // from byte 38 to byte 26, and the 12 bytes behind it stay zero.
  std::copy_n(ifd.end() - 4, 4, rewritten.begin() + static_cast<std::ptrdiff_t>(2 + kept * kEntrySize));
  // One write of the old length replaces the whole IFD, so offsets to other parts of the file
  // still hold.
  if (!file.WriteAt(ifdOffset, rewritten)) return PatchFailure(error, kCantWriteFile);
  return CloseTiff(file, error);
}
