#include "TextLines.h"

#include <array>

namespace zelvo {
namespace {

// UTF-8 forms of the line terminators after LF and CR: NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR.
constexpr std::array<std::string_view, 3> kUnicodeLineEnds = {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
// White space that trimming removes besides the ASCII blanks: NEL, NO-BREAK SPACE, LS and PS.
constexpr std::array<std::string_view, 4> kUnicodeBlanks = {"\xC2\x85", "\xC2\xA0", "\xE2\x80\xA8",
                                                            "\xE2\x80\xA9"};

// The length of the line terminator that starts at `at`, or 0.
std::size_t TerminatorLength(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("\r\n")) return 2;
  if (rest[0] == '\n' || rest[0] == '\r') return 1;
  for (const std::string_view end : kUnicodeLineEnds)
    if (rest.starts_with(end)) return end.size();
  return 0;
}

std::size_t BlankLengthAtStart(std::string_view text) {
  if (text.empty()) return 0;
  if (std::string_view(" \t\n\v\f\r").find(text[0]) != std::string_view::npos) return 1;
  for (const std::string_view blank : kUnicodeBlanks)
    if (text.starts_with(blank)) return blank.size();
  return 0;
}

std::size_t BlankLengthAtEnd(std::string_view text) {
  if (text.empty()) return 0;
  if (std::string_view(" \t\n\v\f\r").find(text.back()) != std::string_view::npos) return 1;
  for (const std::string_view blank : kUnicodeBlanks)
    if (text.ends_with(blank)) return blank.size();
  return 0;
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
