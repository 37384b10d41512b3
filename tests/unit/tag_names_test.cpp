/*
 * Pins down the text rules behind stored tags: how a text is normalised, which entry name it gets,
 * which entry names count as the plug-in's own, and how a series number is appended.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include <utf8.h>

#include "art/TagNames.h"

namespace {

TEST(TagNames, NormalizeReplacesOperatorCharactersAndLowerCases) {
  // A space or operator character becomes an underscore unless the result already ends in one,
  // while an underscore in the text is always kept. So "a_ b" gives "a_b", but "a _b" gives
  // "a__b".
  const struct {
    std::string text, normal;
  } cases[] = {
      {"Red Box", "red_box"},
      {"a  b", "a_b"},
      {"a_ b", "a_b"},
      {"a+b", "a_b"},
      {"a _b", "a__b"},
      {"a__b", "a__b"},
      {"(x)", "_x_"},
      {"Size: 10 {mm}", "size_10_mm_"},
      {"+", "_"},
      {"A|B&C", "a_b_c"},
      {"", ""},
      {"~<>!^$*,:{}", "_"},
      {"\xC3\x84pfel", "\xC3\xA4pfel"},  // Äpfel: the host lower-cases beyond ASCII
      {"a-b.c#1", "a-b.c#1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NormalizeTagName(c.text), c.normal);
  }
}

TEST(TagNames, NormalizeRejectsMalformedUtf8) {
  EXPECT_THROW(NormalizeTagName(std::string("a\xFF")), utf8::invalid_utf8);
}

TEST(TagNames, EntryNameIsPrefixAndLowerHexChecksum) {
  EXPECT_EQ(TagName("abc"), "_t_tag_ca659850");
  EXPECT_EQ(TagName(""), "_t_tag_80000000");
  EXPECT_EQ(TagName("a"), "_t_tag_3a3551ce");
}

TEST(TagNames, OwnTagAcceptsOnlyThePluginsEntryNames) {
  // An own name is the exact prefix and then exactly eight hex digits, in either case; seven,
  // nine, a "g" or a space fail.
  const struct {
    std::string name;
    bool own;
  } cases[] = {
      {"_t_tag_ca659850", true},   {"_t_tag_CA659850", true},  {"_t_tag_00000000", true},  {"_t_tag_ca65985", false},
      {"_t_tag_ca659850a", false}, {"_t_tag_ca65985g", false}, {"_x_tag_ca659850", false}, {"", false},
      {"_t_tag_ca6598 0", false},  {"_t_tag_", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OwnTag(c.name.c_str()), c.own);
  }
}

TEST(TagNames, SerialTagAppendsTheSignedNumber) {
  EXPECT_EQ(SerialTag("row", 7), "row7");
  EXPECT_EQ(SerialTag("x", -1), "x-1");
  EXPECT_EQ(SerialTag("", 0), "0");
  EXPECT_EQ(SerialTag("n", INT_MIN), "n-2147483648");
  // A series runs on past the 32-bit integers instead of wrapping to their lowest.
  EXPECT_EQ(SerialTag("n", int64_t{INT_MAX} + 1), "n2147483648");
  // Widening comes before the subtraction, since INT_MIN - 1 would overflow as an int.
  EXPECT_EQ(SerialTag("n", int64_t{INT_MIN} - 1), "n-2147483649");
}

}  // namespace
