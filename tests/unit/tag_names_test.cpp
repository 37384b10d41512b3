#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <utf8.h>

#include "art/TagNames.h"

namespace {

TEST(TagNames, NormalizeReplacesOperatorCharactersAndLowerCases) {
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
}

// Every road that numbers a series counts on the same wrap: starts given as 32-bit integers and
// as their unsigned 64-bit forms name the same numbers.
TEST(TagNames, SeriesNumberWrapsAsA32BitInteger) {
  struct Case {
    int64_t start, offset;
    int32_t number;
  };
  const Case cases[] = {{1, 0, 1},
                        {4, 3, 7},
                        {-3, 1, -2},
                        {INT_MAX, 1, INT_MIN},
                        {INT_MIN, -1, INT_MAX},
                        {static_cast<int64_t>(static_cast<uint32_t>(-5)), 2, -3}};
  for (const Case& c : cases) EXPECT_EQ(SeriesNumber(c.start, c.offset), c.number) << c.start << " + " << c.offset;
}

}  // namespace
