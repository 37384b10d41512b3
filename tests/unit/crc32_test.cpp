#include <gtest/gtest.h>

#include <string>

#include "art/Crc32.h"

namespace {

TEST(Crc32, MatchesTheDocumentsAlreadySaved) {
  const struct {
    std::string bytes;
    uint32_t crc;
  } cases[] = {
      {"", 0x80000000u},
      {"a", 0x3A3551CEu},
      {"abc", 0xCA659850u},
      {"123456789", 0x334D3950u},
      {"6f1d2c3e-0a4b-4c5d-8e9f-102132435465", 0xD0F8B66Au},
      {"The quick brown fox jumps over the lazy dog.\xC3\xA9", 0x995F8AD0u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(CRC32(c.bytes), c.crc);
  }
}

// The same checksum one bit at a time, to hold the table steps against.
uint32_t BitwiseChecksum(const std::string& bytes) {
  uint32_t reg = 0x80000000u;
  for (const char byte : bytes) {
    reg ^= uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) reg = (reg & 1u) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
  }
  return reg;
}

// Every length takes the eight-byte, four-byte and single-byte steps in another mix.
TEST(Crc32, EveryLengthMatchesTheBitwiseChecksum) {
  const std::string text = "6f1d2c3e-0a4b-4c5d-8e9f-102132435465\xC3\xA9";
  for (size_t length = 0; length <= text.size(); ++length) {
    const std::string bytes = text.substr(0, length);
    EXPECT_EQ(CRC32(bytes), BitwiseChecksum(bytes)) << length;
  }
}

TEST(Crc32, TakesTheBytesAsGiven) {
  EXPECT_NE(CRC32("\xC3\xA9"), CRC32("\xE9"));  // é in UTF-8 and in Latin-1
  EXPECT_NE(CRC32(std::string("a\0b", 3)), CRC32("ab"));
}

}  // namespace
