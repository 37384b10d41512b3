#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "BadInput.h"

namespace {

constexpr char kCaseOffset = 'a' - 'A';

bool IsAsciiUpper(char byte) { return byte >= 'A' && byte <= 'Z'; }
bool IsAsciiLower(char byte) { return byte >= 'a' && byte <= 'z'; }
bool IsAsciiLetter(char byte) { return IsAsciiUpper(byte) || IsAsciiLower(byte); }

// Explicit ASCII mapping: the same as the "C" locale, whatever locale the process runs in.
char LowerByte(char byte) { return IsAsciiUpper(byte) ? static_cast<char>(byte + kCaseOffset) : byte; }
char UpperByte(char byte) { return IsAsciiLower(byte) ? static_cast<char>(byte - kCaseOffset) : byte; }

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    characters.push_back(text.substr(start, end - start));
    start = end;
  }
  return characters;
}

std::string ToLower(std::string text) {
  std::ranges::transform(text, text.begin(), LowerByte);
  return text;
}

std::string ToUpper(std::string text) {
  std::ranges::transform(text, text.begin(), UpperByte);
  return text;
}

std::string ToTitle(std::string text) {
  bool previousIsLetter = false;
  for (char& byte : text) {
    const bool isLetter = IsAsciiLetter(byte);
    byte = isLetter && !previousIsLetter ? UpperByte(byte) : LowerByte(byte);
    previousIsLetter = isLetter;
  }
  return text;
}

std::string ChangeCase(std::string text, std::string mode) {
  mode = ToLower(std::move(mode));
  if (mode == "lower") return ToLower(std::move(text));
  if (mode == "upper") return ToUpper(std::move(text));
  if (mode == "title") return ToTitle(std::move(text));
  return text;
}

// Delimiters are matched as whole UTF-8 characters: matching single bytes would let a
// multi-byte delimiter such as the broken bar cut other characters apart into invalid UTF-8.
std::string ReplaceDelimiters(std::string text, const std::string& delimiters, const std::string& newDelimiter) {
  if (text.empty() || delimiters.empty() || newDelimiter.empty()) return text;
  const std::vector<std::string_view> delimiterList = SplitCharacters(delimiters);
  const std::set<std::string_view> delimiterSet(delimiterList.begin(), delimiterList.end());
  std::string result;
  size_t added = 0;
  for (const std::string_view character : SplitCharacters(text)) {
    if (!delimiterSet.contains(character)) {
      result += character;
      continue;
    }
    added += newDelimiter.size();
    if (added > kMaxDelimiterGrowth) throw BadInput("the replaced delimiters make the text too long");
    result += newDelimiter;
  }
  return result;
}

// std::round sends halves away from zero; a negative half goes back up by one. Adding 0.5 and
// flooring instead would misround 0.49999999999999994.
double RoundToLarger(double x) {
  const double rounded = std::round(x);
  if (x >= 0) return rounded;
  return rounded - x == -0.5 ? rounded + 1 : rounded;
}

double Signum(double x) {
  if (x > 0) return 1.0;
  if (x < 0) return -1.0;
  return 0.0;
}

bool IsWholeBelow(double value, double limit) {
  return std::abs(value) < limit && value == std::trunc(value) && !(value == 0 && std::signbit(value));
}
