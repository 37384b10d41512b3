#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/UnicodeText.h"
#include "text/RegularExpressions.h"
#include "text/ReplacementFormat.h"

namespace {

// Every non-empty match of a global walk, joined by "|"; "(refused)" when the call fails.
std::string Matches(const std::string& pattern, const std::string& flags, const std::string& text) {
  std::vector<ReplacementString> found;
  if (!ReplaceUnicodeMultipleRegEx(ToUtf32(text), ToUtf32(pattern), flags, U"$&", found)) return "(refused)";
  std::string joined;
  for (const ReplacementString& entry : found) joined += (joined.empty() ? "" : "|") + ToUtf8(entry.replacement);
  return joined;
}

struct MatchCase {
  const char* pattern;
  const char* flags;
  const char* text;
  const char* matches;
};

void ExpectMatches(const std::vector<MatchCase>& cases) {
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string("/") + c.pattern + "/" + c.flags + " on \"" + c.text + "\"");
    EXPECT_EQ(Matches(c.pattern, c.flags, c.text), c.matches);
  }
}

TEST(RegularExpressions, FlagLettersChooseTheOptions) {
  RegExOptions options;
  options.dotAll = true;
  EXPECT_FALSE(ReadStrFlags("", options));
  EXPECT_TRUE(options.dotAll);  // untouched
  const struct {
    const char* flags;
    bool caseless, multiline, dotAll, unicodeSets;
  } cases[] = {
      {"n", false, false, false, false}, {"im", true, true, false, false}, {"Ix", false, false, false, false},
      {"ni", true, false, false, false}, {"s", false, false, true, false}, {"v", false, false, false, true},
      {"imsv", true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    ASSERT_TRUE(ReadStrFlags(c.flags, options));
    EXPECT_EQ(options.caseless, c.caseless);
    EXPECT_EQ(options.multiline, c.multiline);
    EXPECT_EQ(options.dotAll, c.dotAll);
    EXPECT_EQ(options.unicodeSets, c.unicodeSets);
  }
  ExpectMatches({
      {"abc", "n", "ABC abc", "abc"},
      {"abc", "i", "ABC abc", "ABC|abc"},
      {"^b", "n", "a\nb", ""},
      {"^b", "m", "a\nb", "b"},
      {"a.b", "n", "a\nb", ""},
      {"a.b", "s", "a\nb", "a\nb"},
      {"abc", "I", "ABC", ""},  // an upper-case I is no letter of the table
  });
}

TEST(RegularExpressions, BehaveAsEcmaScriptDoes) {
  ExpectMatches({
      {"\\d+", "n", "a1\u06632", "1|2"},     // \d is ASCII (not the Arabic-Indic 3)
      {"\\w+", "n", "caf\xC3\xA9", "caf"},   // \w is ASCII
      {"\\bb", "n", "\u00E9b ab b", "b|b"},  // \b sees é as a non-word character
      {"\\u0041\\u{1F600}", "n", "A\xF0\x9F\x98\x80", "A\xF0\x9F\x98\x80"},
      {"\\x41", "n", "A", "A"},
      {"[]", "n", "abc", ""},       // the empty class matches nothing
      {"[^]", "n", "a\n", "a|\n"},  // its complement matches anything
      {"a$", "n", "a\n", ""},       // $ is the very end only
      {"(a)|\\1b", "n", "b", "b"},  // an unset group's reference is empty
      {"(?<year>\\d{4})", "n", "in 2024", "2024"},
      {"(?<=\\$)\\d+", "n", "$12 13", "12"},      // fixed-length look-behind
      {"\xC3\xA9", "i", "\xC3\x89", "\xC3\x89"},  // caseless beyond ASCII
      {".", "n", "a\u2028b\u2029", "a|b"},        // U+2028 and U+2029 end lines
      {"x*", "n", "axxb", "xx"},                  // empty matches give no entry
      {"(", "n", "(", "(refused)"},
  });
}

TEST(RegularExpressions, EcmaScriptFeaturesThisEngineLacks) {
  ExpectMatches({
      // "v" mode class syntax is refused rather than read as the plain class it would be here.
      {"[\\w--\\d]", "v", "a1", "(refused)"},
      {"[\\w&&\\d]", "v", "a1", "(refused)"},
      {"[[a-z]]", "v", "a", "(refused)"},
      {"[\\q{ab}]", "v", "ab", "(refused)"},
      {"[a-c]", "v", "b", "b"},  // ordinary classes work with "v"
      {"\\[[a]\\]", "v", "[a]", "[a]"},
      // Each alternative of a look-behind must have a fixed length, bounded ones too.
      {"(?<=a+)b", "n", "aab", "(refused)"},
      {"(?<=ab?)c", "n", "abc", "(refused)"},
      {"(?<=a.{0,1})c", "n", "abc", "(refused)"},
      {"(?<=ab|a)c", "n", "abc ac", "c|c"},
      // \s knows only ASCII spaces: not the no-break space or the em space.
      {"\\s", "n", "a\u00A0b\u2003c d", " "},
      // Vertical tab, form feed and NEL end lines too, and CR LF is one line end.
      {".", "n", "a\vb\fc\u0085d", "a|b|c|d"},
      {"^\\n", "m", "a\r\nb", ""},  // no line start between CR and LF
  });
}

TEST(RegularExpressions, ReplacementPatterns) {
  // Text "x Name: Ann y"; pattern groups 1 and 2 set, 3 unset; one named group "who".
  const std::u32string text = U"x Name: Ann y";
  RegExMatch match;
  match.groups = {TextSpan{2, 9}, TextSpan{2, 4}, TextSpan{8, 3}, std::nullopt};
  match.namedGroups = {{U"who", 2}, {U"none", 3}};
  const struct {
    const char32_t* format;
    const char32_t* expanded;
  } cases[] = {
      {U"$2 ($1)", U"Ann (Name)"},
      {U"$$1", U"$1"},
      {U"[$&]", U"[Name: Ann]"},
      {U"$`|$'", U"x | y"},
      {U"$3.", U"."},        // a group that took no part is empty
      {U"$4 $0", U"$4 $0"},  // no such group: as written
      {U"$01$02", U"NameAnn"},
      {U"$10", U"Name0"},  // two digits naming no group: one digit and a literal
      {U"$00", U"$00"},
      {U"$<who>!", U"Ann!"},
      {U"$<none>$<nobody>.", U"."},
      {U"$<who", U"$<who"},  // no closing bracket
      {U"a$", U"a$"},
      {U"$x", U"$x"},
      {U"", U""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.format));
    EXPECT_EQ(ExpandReplacement(c.format, match, text), c.expanded);
  }
  match.namedGroups.clear();
  EXPECT_EQ(ExpandReplacement(U"$<who>", match, text), U"$<who>");  // the pattern names no group
}

TEST(RegularExpressions, SearchIgnoresTheFlags) {
  uint64_t position = 7;
  uint64_t length = 7;
  std::string error;
  EXPECT_FALSE(SearchUnicodeRegEx(U"ABC", U"abc", "i", position, length, error));
  EXPECT_EQ(error, "Search error");
  EXPECT_TRUE(SearchUnicodeRegEx(U"x abc", U"b+c", "i", position, length, error));
  EXPECT_EQ(position, 3u);
  EXPECT_EQ(length, 2u);
  error.clear();
  EXPECT_FALSE(SearchUnicodeRegEx(U"(", U"(", "n", position, length, error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(position, 3u);
}

TEST(RegularExpressions, ReplaceGivesOnlyTheExpansionOfTheFirstMatch) {
  std::u32string result = U"untouched";
  EXPECT_FALSE(ReplaceUnicodeRegEx(U"Name: Ann", U"(\\w+): (\\w+)", "", U"$2 ($1)", result));
  EXPECT_FALSE(ReplaceUnicodeRegEx(U"nothing", U"(\\w+): (\\w+)", "n", U"$2 ($1)", result));
  EXPECT_FALSE(ReplaceUnicodeRegEx(U"(", U"(", "n", U"x", result));
  EXPECT_EQ(result, U"untouched");
  EXPECT_TRUE(ReplaceUnicodeRegEx(U"x Name: Ann y", U"(\\w+): (\\w+)", "n", U"$2 ($1)", result));
  EXPECT_EQ(result, U"Ann (Name)");
  EXPECT_TRUE(ReplaceUnicodeRegEx(U"x Name: Ann y", U"Name", "n", U"$`[$&]$'", result));
  EXPECT_EQ(result, U"x [Name]: Ann y");
}

TEST(RegularExpressions, ReplaceMultipleListsEveryNonEmptyMatch) {
  std::vector<ReplacementString> found;
  EXPECT_TRUE(ReplaceUnicodeMultipleRegEx(U"aXbXc", U"X", "n", U"-", found));
  EXPECT_EQ(found, (std::vector<ReplacementString>{{1, 1, U"-"}, {3, 1, U"-"}}));
  found.clear();
  EXPECT_TRUE(ReplaceUnicodeMultipleRegEx(U"ab", U"Y*", "n", U"-", found));
  EXPECT_TRUE(found.empty());
  EXPECT_FALSE(ReplaceUnicodeMultipleRegEx(U"ab", U"a", "", U"-", found));
  // After an empty match, a non-empty one at the same place is still found.
  EXPECT_EQ(Matches("(?:)|a", "n", "aa"), "a|a");
}

TEST(RegularExpressions, PathologicalPatternFailsInsteadOfHanging) {
  const std::string text = std::string(40, 'a') + "!";
  EXPECT_EQ(Matches("(a+)+$", "n", text), "(refused)");
  uint64_t position = 0;
  uint64_t length = 0;
  std::string error;
  EXPECT_FALSE(SearchUnicodeRegEx(ToUtf32(text), U"(a+)+$", "n", position, length, error));
}

}  // namespace
