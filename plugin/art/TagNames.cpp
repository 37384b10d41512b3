#include "TagNames.h"

#include <array>
#include <cstdio>

#include "Crc32.h"
#include "UnicodeText.h"
#include "base/BadInput.h"

const std::u32string notAllowedInTags = U" {},:+*";
const std::u32string searchTokenStarts = U"(),|&~<>!^$:";

namespace {

constexpr size_t kHexDigits = 8;

const std::u32string& ReplacedCharacters() {
  static const std::u32string characters = notAllowedInTags + searchTokenStarts;
  return characters;
}

// A table rather than comparisons: a search checks eight digits of every entry name it meets.
constexpr std::array<bool, 256> kHexDigitTable = [] {
  std::array<bool, 256> table{};
  for (const char* digits : {"0123456789", "abcdef", "ABCDEF"})
    for (const char* digit = digits; *digit != '\0'; ++digit) table[uint8_t(*digit)] = true;
  return table;
}();

bool IsHexDigit(char c) { return kHexDigitTable[uint8_t(c)]; }

}  // namespace

std::string TagName(const std::string& tag) {
  char hex[kHexDigits + 1];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(CRC32(tag)));
  return std::string(PluginIdTag) + hex;
}

// Walked once, without measuring the text first: a search asks this of every entry of every object.
// The terminating NUL is neither a prefix character nor a hex digit, so nothing past it is read.
bool OwnTag(const char* entryName) {
  for (const char expected : PluginIdTag) {
    if (*entryName++ != expected) return false;
  }
  for (size_t digit = 0; digit < kHexDigits; ++digit) {
    if (!IsHexDigit(*entryName++)) return false;
  }
  return *entryName == '\0';
}

std::u32string NormalizeTagName(const std::u32string& tag) {
  std::u32string replaced;
  for (char32_t c : tag) {
    if (ReplacedCharacters().find(c) == std::u32string::npos) {
      replaced += c;
    } else if (replaced.empty() || replaced.back() != U'_') {
      replaced += U'_';
    }
  }
  return HostLowerCase(replaced);
}

// An entry's value is a NUL-terminated text: a tag holding NUL would be stored cut short under
// the name of the whole text, and no reader or remover could find it again.
void RefuseUnstorableTag(const std::string& tag) {
  if (tag.find('\0') != std::string::npos) throw BadInput("a tag text holds U+0000");
}

std::string NormalizeTagName(const std::string& tag) {
  RefuseUnstorableTag(tag);
  return ToUtf8(NormalizeTagName(ToUtf32(tag)));
}

std::string SerialTag(const std::string& base, int64_t number) { return base + std::to_string(number); }
