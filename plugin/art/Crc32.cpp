#include "Crc32.h"

#include <array>

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320u;
constexpr uint32_t kInitialRegister = 0x80000000u;

// Sixteen tables: kTables[0] is the byte-at-a-time table, kTables[k] advances a byte's
// contribution by k further zero bytes, so up to sixteen bytes fold into the register at once.
constexpr size_t kFoldedBytes = 16;
using Tables = std::array<std::array<uint32_t, 256>, kFoldedBytes>;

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

// The register after kWords four-byte words: every byte looked up at once, each in the table of
// the bytes that follow it.
template <size_t kWords>
uint32_t Fold(uint32_t reg, const unsigned char* next) {
  uint32_t folded = 0;
  for (size_t word = 0; word < kWords; ++word) {
    const uint32_t value = LittleEndianWord(next + 4 * word) ^ (word == 0 ? reg : 0u);
    for (size_t byte = 0; byte < 4; ++byte)
      folded ^= kTables[4 * (kWords - 1 - word) + 3 - byte][(value >> (8 * byte)) & 0xFFu];
  }
  return folded;
}

uint32_t Checksum(const unsigned char* next, size_t left) {
  uint32_t reg = kInitialRegister;
  for (; left >= 16; left -= 16, next += 16) reg = Fold<4>(reg, next);
  if (left >= 8) {
    reg = Fold<2>(reg, next);
    left -= 8;
    next += 8;
  }
  if (left >= 4) {
    reg = Fold<1>(reg, next);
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
