/*
 * Works on one 24-bit group at a time: three bytes on one side, four characters of six bits each
 * on the other. Decoding looks characters up in the inverse of the encoder's alphabet, built on
 * the first call and kept.
 */
#include "io/Base64.h"

#include <array>

namespace host::io {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's value; -1 for a character outside the alphabet.
std::array<int8_t, 256> DecodingTable() {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

}  // namespace

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // Absent bytes count as zero bits: the lone byte 0x4D makes 0x4D0000, whose first two values
    // are 19 and 16, so the text is "TQ==".
    uint32_t group = uint32_t{bytes[i]} << 16U;
    if (left > 1) group |= uint32_t{bytes[i + 1]} << 8U;
    if (left > 2) group |= bytes[i + 2];
    text += kAlphabet[(group >> 18U) & 63U];
    text += kAlphabet[(group >> 12U) & 63U];
    text += left > 1 ? kAlphabet[(group >> 6U) & 63U] : '=';
    text += left > 2 ? kAlphabet[group & 63U] : '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  static const std::array<int8_t, 256> table = DecodingTable();
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts in the last group alone; an '=' anywhere earlier is looked up like other
    // characters, gets -1 and is refused.
    const size_t padding = last ? (text[i + 3] == '=' ? 1U : 0U) + (text[i + 2] == '=' ? 1U : 0U) : 0U;
    // Refuses a group such as "TQ=A", where a character follows the padding.
    if (padding == 1 && text[i + 2] == '=') return std::nullopt;
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      // Padding adds six zero bits, so that the bytes still sit at the shifts used below.
      const int value = j >= 4 - padding ? 0 : table[static_cast<uint8_t>(text[i + j])];
      if (value < 0) return std::nullopt;
      group = (group << 6U) | static_cast<uint32_t>(value);
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16U));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8U));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
  }
  return bytes;
}

}  // namespace host::io
