// Rewrites the resolution a PSD or TIFF file declares, in place: the ResolutionInfo resource of a
// PSD file; the XResolution, YResolution and ResolutionUnit entries of a TIFF file's first IFD;
// and entries removed from that IFD. Each call checks every structure it touches before its first
// write, so a false result (with an English error text) leaves the file as it was; true means the
// bytes reached the file, or that nothing needed writing. The file's length never changes.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "ByteFields.h"

class PatchFile;

// The resolution is in pixels per inch. A PSD stores it as the integer half of a 16.16 number:
// a resolution above 65535 is written as 65535.
bool PatchPsdResolution(const std::string& path, std::uint32_t resolution, std::string& error);
// The resolution becomes resolution / 1 and the unit inches; an entry the IFD lacks is not added.
bool PatchTiffResolution(const std::string& path, std::uint32_t resolution, std::string& error);
// Drops the entries of those tags from the first IFD, keeping the others in order and the link to
// the next IFD; the data they pointed to stays in the file, unreferenced. An IFD that would lose
// none or all of its entries is left as it is.
bool RemoveIfdTags(const std::string& path, const std::set<std::uint16_t>& tags, std::string& error);

// The expected form of an IFD entry.
struct TiffEntry {
  std::uint16_t tag = 0;
  std::uint16_t fieldType = 0;
  std::uint32_t valueCount = 0;
};

inline constexpr std::uint16_t kTiffShort = 3;
inline constexpr std::uint16_t kTiffRational = 5;

// The file's size and byte order, the first IFD's offset and its entry count.
bool ReadTiffHeader(const PatchFile& file, std::uint64_t& fileSize, bool& bigEndian, std::uint32_t& firstIfdOffset,
                    std::uint16_t& entryCount, std::string& error);
// The value field of the entry at `entryOffset` of the IFD's entry bytes, when the entry has the
// expected tag, field type and value count.
bool GetEntryValueUInt32(const Bytes& entries, std::uint32_t entryOffset, const TiffEntry& expected, bool bigEndian,
                         std::uint32_t& value);
// Overwrites the RATIONAL at a file offset; false when it would pass the file's end.
bool WriteResolution(PatchFile& file, std::uint32_t offset, bool bigEndian, std::uint32_t numerator,
                     std::uint32_t denominator);
