#include "TextLines.h"

#include <array>

namespace zelvo {
namespace {

// UTF-8 forms of the line terminators after LF and CR: NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR.
constexpr std::array<std::string_view, 3> kUnicodeLineEnds = {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

// The length of the line terminator that starts at `at`, or 0.
std::size_t TerminatorLength(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("\r\n")) return 2;
  if (rest[0] == '\n' || rest[0] == '\r') return 1;
  for (const std::string_view end : kUnicodeLineEnds)
    if (rest.starts_with(end)) return end.size();
  return 0;
}

// Unicode's White_Space characters: every space and line break.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The length of the UTF-8 sequence that starts the text, 0 for a broken one.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  return length <= text.size() ? length : 0;
}

// The character of a whole sequence (only its bits, unchecked: white space is never ill-formed).
char32_t CharacterOf(std::string_view sequence) {
  if (sequence.size() == 1) return static_cast<unsigned char>(sequence[0]);
  char32_t c = static_cast<unsigned char>(sequence[0]) & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  return c;
}

std::size_t BlankLengthAtStart(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t length = SequenceLength(text);
  return length != 0 && IsWhiteSpace(CharacterOf(text.substr(0, length))) ? length : 0;
}

std::size_t BlankLengthAtEnd(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && text.size() - start < 4) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  if (start == text.size()) return 0;
  const std::string_view last = text.substr(start);
  return SequenceLength(last) == last.size() && IsWhiteSpace(CharacterOf(last)) ? last.size() : 0;
}

}  // namespace

std::string ZelvoTargetLines(std::string_view text) {
  std::string kept;
  std::size_t lineStart = 0;
  auto keep = [&](std::size_t lineEnd) {
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    if (!line.starts_with('/')) return;
    if (!kept.empty()) kept += '\n';
    kept += line;
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t terminator = TerminatorLength(text, at);
    if (terminator == 0) {
      ++at;
      continue;
    }
    keep(at);
    at += terminator;
    lineStart = at;
  }
  keep(text.size());
  return kept;
}

std::string TrimmedText(std::string_view text) {
  while (const std::size_t blank = BlankLengthAtStart(text)) text.remove_prefix(blank);
  while (const std::size_t blank = BlankLengthAtEnd(text)) text.remove_suffix(blank);
  return std::string(text);
}

}  // namespace zelvo
