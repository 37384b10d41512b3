// The checksum that names tag entries and turns art UUIDs into art keys. Saved documents carry
// its values, so it can never change: the reflected CRC-32 table, but started at 0x80000000
// and without the final XOR.
#pragma once

#include <cstdint>
#include <string_view>

uint32_t CRC32(std::string_view bytes);
