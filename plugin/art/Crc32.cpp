#include "Crc32.h"

#include <array>

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320u;
constexpr uint32_t kInitialRegister = 0x80000000u;

// Eight tables: kTables[0] is the byte-at-a-time table, kTables[k] advances a byte's
// contribution by k further zero bytes, so eight bytes fold into the register at once.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables tables{};
  for (uint32_t entry = 0; entry < 256; ++entry) {
    uint32_t value = entry;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1u) ? (value >> 1) ^ kReflectedPolynomial : value >> 1;
    tables[0][entry] = value;
  }
  for (size_t table = 1; table < tables.size(); ++table) {
    for (uint32_t entry = 0; entry < 256; ++entry) {
      const uint32_t previous = tables[table - 1][entry];
      tables[table][entry] = (previous >> 8) ^ tables[0][previous & 0xFFu];
    }
  }
  return tables;
}

constexpr Tables kTables = MakeTables();

uint32_t LittleEndianWord(const unsigned char* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint32_t Checksum(const unsigned char* next, size_t left) {
  uint32_t reg = kInitialRegister;
  for (; left >= 8; left -= 8, next += 8) {
    const uint32_t low = reg ^ LittleEndianWord(next);
    const uint32_t high = LittleEndianWord(next + 4);
    reg = kTables[7][low & 0xFFu] ^ kTables[6][(low >> 8) & 0xFFu] ^ kTables[5][(low >> 16) & 0xFFu] ^
          kTables[4][low >> 24] ^ kTables[3][high & 0xFFu] ^ kTables[2][(high >> 8) & 0xFFu] ^
          kTables[1][(high >> 16) & 0xFFu] ^ kTables[0][high >> 24];
  }
  // Four more bytes in one step, then the last few one at a time.
  if (left >= 4) {
    const uint32_t word = reg ^ LittleEndianWord(next);
    reg = kTables[3][word & 0xFFu] ^ kTables[2][(word >> 8) & 0xFFu] ^ kTables[1][(word >> 16) & 0xFFu] ^
          kTables[0][word >> 24];
    left -= 4;
    next += 4;
  }
  for (; left > 0; --left, ++next) reg = (reg >> 8) ^ kTables[0][(reg ^ *next) & 0xFFu];
  return reg;
}

}  // namespace

uint32_t CRC32(std::string_view bytes) {
  return Checksum(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
