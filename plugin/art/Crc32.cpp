#include "Crc32.h"

#include <array>

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320u;
constexpr uint32_t kInitialRegister = 0x80000000u;

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t entry = 0; entry < table.size(); ++entry) {
    uint32_t value = entry;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1u) ? (value >> 1) ^ kReflectedPolynomial : value >> 1;
    table[entry] = value;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t CRC32(const std::string& bytes) {
  uint32_t reg = kInitialRegister;
  for (unsigned char byte : bytes) reg = (reg >> 8) ^ kTable[(reg ^ byte) & 0xFFu];
  return reg;
}
