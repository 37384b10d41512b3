// The checksum that names tag entries and turns art UUIDs into art keys. Saved documents carry
// its values, so it can never change: the reflected CRC-32 table, but started at 0x80000000
// and without the final XOR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

uint32_t CRC32(const std::string& bytes);
// The same over a text held as UTF-16 units that are all ASCII: each unit stands for its byte.
uint32_t CRC32OfAscii(std::u16string_view units);
