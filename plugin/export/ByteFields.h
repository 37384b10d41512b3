// Unsigned 16- and 32-bit numbers at an offset of a byte vector, big-endian or in a file's byte
// order. Every function checks that the number lies wholly inside the vector and changes nothing
// (returns false) when it does not.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

bool ReadUInt16(const Bytes& bytes, std::uint64_t offset, std::uint16_t& value);
bool ReadUInt32(const Bytes& bytes, std::uint64_t offset, std::uint32_t& value);
bool WriteUInt16(Bytes& bytes, std::uint64_t offset, std::uint16_t value);
bool WriteUInt32(Bytes& bytes, std::uint64_t offset, std::uint32_t value);

bool ReadUInt16(const Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint16_t& value);
bool ReadUInt32(const Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint32_t& value);
bool WriteUInt16(Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint16_t value);
bool WriteUInt32(Bytes& bytes, std::uint64_t offset, bool bigEndian, std::uint32_t value);
