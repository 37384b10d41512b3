#include <gtest/gtest.h>

#include <string>

#include "tags/StoredTagTable.h"

namespace {

// Far more texts than the first table holds, so that it grows several times; texts that differ
// only in their last byte or their length, and the empty text, are told apart. A number is made
// once, for the first meeting of its text.
TEST(StoredTagTable, NumbersEveryTextOnceAcrossGrowth) {
  StoredTagTable table;
  int made = 0;
  auto numberOf = [&](const std::string& text, int64_t number) {
    return table.NumberOf(text.c_str(), [&](std::string_view measured) {
      EXPECT_EQ(measured, text);
      ++made;
      return number;
    });
  };
  constexpr int kTexts = 1000;
  for (int i = 0; i < kTexts; ++i) EXPECT_EQ(numberOf("tag" + std::to_string(i), i), i);
  EXPECT_EQ(numberOf("", -1), -1);
  for (int i = 0; i < kTexts; ++i) EXPECT_EQ(numberOf("tag" + std::to_string(i), -2), i) << i;
  EXPECT_EQ(numberOf("", -2), -1);
  EXPECT_EQ(made, kTexts + 1);
  for (const char* unknown : {"tag", "tag1000", "tag01", "Tag1", "tag1 "})
    EXPECT_EQ(numberOf(unknown, -3), -3) << unknown;
}

}  // namespace
