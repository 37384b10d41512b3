/*
 * Checks the text helpers that cut a name into pieces, trim them, join words with dashes and drop
 * repeats. They take and return plain UTF-32 strings, so no document is opened. The last two tests
 * show the steps working together: a value is trimmed, its tag form becomes the key, and the key
 * decides whether the value is new.
 */
#include <gtest/gtest.h>

#include "art/ArtNameParts.h"

namespace {

using Parts = std::vector<std::u32string>;

TEST(ArtNameParts, TokenizeDropsEmptyPiecesButKeepsOneEmptyTextForEmptyInput) {
  EXPECT_EQ(Tokenize(U"a,,b,", U","), (Parts{U"a", U"b"}));
  EXPECT_EQ(Tokenize(U",", U","), Parts{});
  EXPECT_EQ(Tokenize(U"", U","), Parts{U""});
  EXPECT_EQ(Tokenize(U"a,b", U""), Parts{U""});
  EXPECT_EQ(Tokenize(U"a b,c", U" ,"), (Parts{U"a", U"b", U"c"}));
  // Unlike Tokenize, an empty name gives no pieces. The space after the comma stays in the piece.
  EXPECT_EQ(TokenizeArtName(U""), Parts{});
  EXPECT_EQ(TokenizeArtName(U"x, y"), (Parts{U"x", U" y"}));
}

TEST(ArtNameParts, TrimTakesOnlyTabsLineEndsAndSpaces) {
  EXPECT_EQ(TrimNameValue(U" \t\r\n big box \n"), U"big box");
  EXPECT_EQ(TrimNameValue(U" \t "), U"");
  EXPECT_EQ(TrimNameValue(U"\fa\f"), U"\fa\f");  // a form feed is not white space here
}

TEST(ArtNameParts, SpacesBecomeSingleDashes) {
  EXPECT_EQ(ProcessSpacesInArtName(U"  big  red box "), U"big-red-box");
  EXPECT_EQ(ProcessSpacesInArtName(U"   "), U"");
  EXPECT_EQ(ProcessSpacesInArtName(U""), U"");
  EXPECT_EQ(ProcessSpacesInArtName(U"a\tb"), U"a\tb");
}

TEST(ArtNameParts, AppendUniqueNameValueComparesByTagForm) {
  Parts list;
  std::set<std::u32string> keys;
  AppendUniqueNameValue(list, keys, U" Big Box ");
  AppendUniqueNameValue(list, keys, U"big-box");  // the same key as "Big Box"
  AppendUniqueNameValue(list, keys, U"  ");
  AppendUniqueNameValue(list, keys, U"a:b");
  // The length is passed because a string built from the bare literal would end at U+0000.
  AppendUniqueNameValue(list, keys, std::u32string(U"A:B\0c", 5));  // the key of its text before U+0000
  // Its key is empty but new, so the value is kept; the blank value above was dropped without
  // leaving a key.
  AppendUniqueNameValue(list, keys, std::u32string(U"\0d", 2));
  EXPECT_EQ(list, (Parts{U"Big Box", U"a:b", std::u32string(U"\0d", 2)}));
  EXPECT_EQ(keys, (std::set<std::u32string>{U"big-box", U"a_b", U""}));
}

TEST(ArtNameParts, NamePartTagIsTheTagFormOfTheWordsBeforeAnyNul) {
  EXPECT_EQ(NamePartTag(U" Big  Box "), U"big-box");
  EXPECT_EQ(NamePartTag(std::u32string(U"ab\0cd", 5)), U"ab");
  EXPECT_EQ(NamePartTag(std::u32string(U"\0cd", 3)), U"");
  EXPECT_EQ(NamePartTag(U"  "), U"");
}

}  // namespace
