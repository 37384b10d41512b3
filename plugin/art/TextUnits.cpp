/*
 * Counts and filters text in the forms the text engine wants, going through UTF-8 wherever a
 * UTF-32 text meets a UTF-16 one.
 */
#include "TextUnits.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

#include "UnicodeText.h"

std::vector<char16_t> AIUnicodeToASUnicode(const ai::UnicodeString& text) {
  std::vector<char16_t> units(text.as_UTF16().begin(), text.as_UTF16().end());
  units.push_back(0);
  return units;
}

size_t U16Length(const std::u32string& text) {
  const std::string utf8 = ToUtf8(text);
  std::u16string utf16;
  utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(utf16));
  return utf16.size();
}

// `text` is taken by value so it can be cut here; for the three characters a, U+1F600, b and a
// count of 2, `size` becomes 3.
bool U16Length(std::u32string text, size_t count, size_t& size) {
  if (text.size() < count) return false;
  text.resize(count);
  size = U16Length(text);
  return true;
}

size_t U16Length(const ai::UnicodeString& text) { return text.length(); }

ai::UnicodeString RemoveSymbol(const ai::UnicodeString& text, char32_t symbol) {
  return ai::UnicodeString(ToUtf8(RemoveSymbol(ToUtf32(text.as_UTF8()), symbol)));
}

std::u32string RemoveSymbol(const std::u32string& text, char32_t symbol) {
  std::u32string kept;
  std::ranges::copy_if(text, std::back_inserter(kept), [symbol](char32_t c) { return c != symbol; });
  return kept;
}

std::string ReplaceLineFeed(const std::string& text) {
  std::string replaced;
  char before = ' ';
  for (char c : text) {
    // An LF right after a CR is dropped, any other becomes CR: a CR LF LF b gives a CR CR b.
    if (c == '\n' && before != '\r') replaced += '\r';
    else if (c != '\n') replaced += c;
    before = c;
  }
  return replaced;
}
