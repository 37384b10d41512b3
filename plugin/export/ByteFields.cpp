/*
 * Reads and writes unsigned numbers byte by byte, so the result doesn't depend on the byte order
 * of the machine. Two templates do the work for both widths, and each checks the bounds before it
 * touches a byte. The public functions only choose the width and the order; the overloads without
 * a flag pass big-endian.
 */
#include "ByteFields.h"

namespace {

bool FitsInside(const Bytes& bytes, std::uint64_t offset, std::uint64_t width) {
  // Offset is compared first so that the subtraction can't wrap below zero. Adding offset and
  // width instead could wrap for a huge offset and pass the check. With 10 bytes, offset 8 and
  // width 4, 4 is more than the 2 left, so it fails.
  return offset <= bytes.size() && width <= bytes.size() - offset;
}

template <typename T>
bool ReadNumber(const Bytes& bytes, std::uint64_t offset, bool bigEndian, T& value) {
  if (!FitsInside(bytes, offset, sizeof(T))) return false;
  T number = 0;
  for (std::uint64_t i = 0; i < sizeof(T); ++i) {
    // Bytes are taken from the most significant down. For a little-endian 16-bit number that is
    // index 1, then 0: the bytes 34 12 (hex) give 0x1234.
    const std::uint64_t byteIndex = bigEndian ? i : sizeof(T) - 1 - i;
    number = static_cast<T>((number << 8U) | bytes[offset + byteIndex]);
  }
  value = number;
  return true;
}

template <typename T>
bool WriteNumber(Bytes& bytes, std::uint64_t offset, bool bigEndian, T value) {
  if (!FitsInside(bytes, offset, sizeof(T))) return false;
  for (std::uint64_t i = 0; i < sizeof(T); ++i) {
    // For 32 bits the shifts run 24, 16, 8, 0 in big-endian order and 0, 8, 16, 24 in
    // little-endian order.
    const std::uint64_t shift = 8 * (bigEndian ? sizeof(T) - 1 - i : i);
    bytes[offset + i] = static_cast<std::uint8_t>((value >> shift) & 0xFFU);
  }
  return true;
}

}  // namespace

bool ReadUInt16(const Bytes& bytes, std::uint64_t offset, std::uint16_t& value) {
  return ReadNumber(bytes, offset, true, value);
}
bool ReadUInt32(const Bytes& bytes, std::uint64_t offset, std::uint32_t& value) {
  return ReadNumber(bytes, offset, true, value);
}
bool WriteUInt16(Bytes& bytes, std::uint64_t offset, std::uint16_t value) {
  return WriteNumber(bytes, offset, true, value);
}
bool WriteUInt32(Bytes& bytes, std::uint64_t offset, std::uint32_t value) {
  return WriteNumber(bytes, offset, true, value);
}

bool ReadUInt16(const Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint16_t& value) {
  return ReadNumber(bytes, offset, bigEndian, value);
}
bool ReadUInt32(const Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint32_t& value) {
  return ReadNumber(bytes, offset, bigEndian, value);
}
bool WriteUInt16(Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint16_t value) {
  return WriteNumber(bytes, offset, bigEndian, value);
}
bool WriteUInt32(Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint32_t value) {
  return WriteNumber(bytes, offset, bigEndian, value);
}
