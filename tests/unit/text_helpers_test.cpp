/*
 * Table-driven checks of the string and number helpers, each row traced by its input so that a
 * failure names it. The case tests run one set of expected strings through the direct functions
 * and through the variant that takes a mode name. The delimiter test covers multi-byte UTF-8, and
 * the number tests cover halves, signed zeros and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/TextHelpers.h"

namespace {

struct CaseForms {
  const char* text;
  const char* lower;
  const char* upper;
  const char* title;
};

TEST(TextHelpers, CaseChangesTouchOnlyAsciiLetters) {
  // For title case a word starts at an ASCII letter that follows anything but an ASCII letter. So
  // the "y" in "x1y" is capitalised after the digit, and the "l" in "élan" after the bytes of "é".
  const CaseForms cases[] = {
      {"", "", "", ""},
      {"abc", "abc", "ABC", "Abc"},
      {"ABC DEF", "abc def", "ABC DEF", "Abc Def"},
      {"x1y", "x1y", "X1Y", "X1Y"},
      {"hello wORLD-foo o'neil 3d", "hello world-foo o'neil 3d", "HELLO WORLD-FOO O'NEIL 3D",
       "Hello World-Foo O'Neil 3D"},
      {"\xC3\x84"
       "BC",
       "\xC3\x84"
       "bc",
       "\xC3\x84"
       "BC",
       "\xC3\x84"
       "Bc"},                                                        // ÄBC
      {"\xC3\xA9lan", "\xC3\xA9lan", "\xC3\xA9LAN", "\xC3\xA9Lan"},  // élan
      {"@[`{", "@[`{", "@[`{", "@[`{"},                              // the neighbours of the letter ranges
  };
  for (const CaseForms& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToLower(c.text), c.lower);
    EXPECT_EQ(ToUpper(c.text), c.upper);
    EXPECT_EQ(ToTitle(c.text), c.title);
    EXPECT_EQ(ChangeCase(c.text, "LoWeR"), c.lower);
    EXPECT_EQ(ChangeCase(c.text, "UPPER"), c.upper);
    EXPECT_EQ(ChangeCase(c.text, "Title"), c.title);
  }
}

TEST(TextHelpers, ChangeCaseLeavesTextForOtherModes) {
  // A mode must match in full: the trailing space in "lower " is not trimmed.
  for (const char* mode : {"", "camel", "lower ", "t\xC3\xADtle"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(ChangeCase("NaMe", mode), "NaMe");
  }
}

TEST(TextHelpers, ReplaceDelimitersReplacesEachCharacter) {
  const std::string delimiters = " -_;|\xC2\xA6:";  // the file-name delimiters, broken bar included
  struct Case {
    std::string text, delimiters, newDelimiter, expected;
  };
  // Delimiters are not merged, so the three in "Big - Show" give three underscores. An empty
  // replacement leaves the text as it is instead of deleting the delimiters.
  const Case cases[] = {
      {"a--b", "-", "_", "a__b"},
      {"a--b", "-", ". ", "a. . b"},
      {"Big - Show", delimiters, "_", "Big___Show"},
      {"a b", " ", "", "a b"},
      {"", " ", "_", ""},
      {"a b", "", "_", "a b"},
      {"a\xC2\xA6"
       "b",
       delimiters, "\xE2\x80\x93",
       "a\xE2\x80\x93"
       "b"},  // a¦b, en dash
      // æ (C3 A6) and © (C2 A9) share a byte with the broken bar but are other characters.
      {"\xC3\xA6 \xC2\xA9", delimiters, "_", "\xC3\xA6_\xC2\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.delimiters + " / " + c.newDelimiter);
    EXPECT_EQ(ReplaceDelimiters(c.text, c.delimiters, c.newDelimiter), c.expected);
  }
}

TEST(TextHelpers, RoundToLargerSendsHalvesUp) {
  // 0.49999999999999994 is the largest double below one half; adding 0.5 to it rounds to 1, so
  // floor(x + 0.5) would fail this row.
  const std::pair<double, double> cases[] = {
      {2.5, 3},
      {2.4, 2},
      {-2.5, -2},
      {-2.6, -3},
      {-0.5, 0},
      {-1.5, -1},
      {0.3, 0},
      {-0.3, 0},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {1e300, 1e300},
      {-4503599627370495.5, -4503599627370495},
  };
  for (const auto& [x, expected] : cases) {
    SCOPED_TRACE(x);
    EXPECT_EQ(RoundToLarger(x), expected);
  }
  EXPECT_TRUE(std::isnan(RoundToLarger(std::numeric_limits<double>::quiet_NaN())));
}

TEST(TextHelpers, SignumGivesPositiveZeroForZeroAndNaN) {
  EXPECT_EQ(Signum(-3.5), -1.0);
  EXPECT_EQ(Signum(1e-300), 1.0);
  EXPECT_EQ(Signum(-std::numeric_limits<double>::infinity()), -1.0);
  for (const double x : {0.0, -0.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Signum(x), 0.0);
    // -0.0 compares equal to 0.0, so only the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(Signum(x)));
  }
}

}  // namespace
