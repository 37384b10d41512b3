/*
 * Checks the helpers that convert between code points, UTF-16 units and host strings, including
 * the removal of symbols and line feeds. A character outside the basic plane counts as two units,
 * which is where counts of code points and host offsets part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <utf8.h>

#include "art/TextUnits.h"

namespace {

TEST(TextUnits, LengthsCountUtf16CodeUnits) {
  struct Case {
    std::u32string text;
    size_t units;
  };
  const Case cases[] = {{U"", 0}, {U"plain", 5}, {U"\u00e9\u20ac", 2}, {U"\U0001D11E", 2}, {U"a\U0001F600b", 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(U16Length(c.text), c.units);
    EXPECT_EQ(U16Length(ai::UnicodeString(std::u16string(c.units, u'x'))), c.units);
  }
  // Surrogates and values past U+10FFFF have no UTF-16 form, so they raise an exception and get no
  // length.
  EXPECT_THROW(U16Length(std::u32string{char32_t(0xD800)}), utf8::invalid_code_point);
  EXPECT_THROW(U16Length(std::u32string{char32_t(0x110000)}), utf8::invalid_code_point);
}

TEST(TextUnits, LengthsOfPrefixes) {
  const std::u32string text = U"a\U0001D11Eb";
  struct Case {
    size_t count;
    bool answered;
    size_t units;
  };
  // The count is in code points: the first two, "a" and the clef, take 1 + 2 = 3 units. Four is
  // more than the text has, so the answer is false and size keeps its 99.
  for (const Case& c : {Case{0, true, 0}, Case{2, true, 3}, Case{3, true, 4}, Case{4, false, 99}}) {
    SCOPED_TRACE(c.count);
    size_t size = 99;
    EXPECT_EQ(U16Length(text, c.count, size), c.answered);
    EXPECT_EQ(size, c.units);
  }
}

TEST(TextUnits, HostStringsBecomeTerminatedCodeUnits) {
  EXPECT_EQ(AIUnicodeToASUnicode(ai::UnicodeString("a\xF0\x9D\x84\x9E")),
            (std::vector<char16_t>{u'a', char16_t(0xD834), char16_t(0xDD1E), 0}));
  EXPECT_EQ(AIUnicodeToASUnicode(ai::UnicodeString()), std::vector<char16_t>{0});
}

TEST(TextUnits, SymbolsAreRemovedEverywhere) {
  EXPECT_EQ(RemoveSymbol(std::u32string(U"a-b--c-"), U'-'), U"abc");
  EXPECT_EQ(RemoveSymbol(std::u32string(U""), U'-'), U"");
  // The symbol is one code point but two units in the host string, and both must go.
  EXPECT_EQ(RemoveSymbol(ai::UnicodeString("x\xF0\x9D\x84\x9Ey\xF0\x9D\x84\x9E"), U'\U0001D11E').as_UTF8(), "xy");
}

TEST(TextUnits, LineFeedsBecomeCarriageReturns) {
  struct Case {
    std::string text;
    std::string replaced;
  };
  // A "\r\n" pair becomes one return, so "\r\n\n" gives two returns and not three.
  const Case cases[] = {
      {"\r\n\n", "\r\r"}, {"a\nb", "a\rb"},   {"a\r\nb", "a\rb"}, {"a\rb", "a\rb"},
      {"\n", "\r"},       {"plain", "plain"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceLineFeed(c.text), c.replaced);
}

}  // namespace
