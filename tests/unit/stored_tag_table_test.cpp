#include <gtest/gtest.h>

#include <string>

#include "tags/StoredTagTable.h"

namespace {

// Far more texts than the first table holds, so that it grows several times; texts that differ
// only in their last byte or their length, and the empty text, are told apart.
TEST(StoredTagTable, FindsEveryTextAddedAcrossGrowth) {
  StoredTagTable table;
  EXPECT_EQ(table.Find("a"), nullptr);
  constexpr int kTexts = 1000;
  for (int i = 0; i < kTexts; ++i) EXPECT_EQ(table.Add("tag" + std::to_string(i), i), i);
  EXPECT_EQ(table.Add("", -1), -1);
  for (int i = 0; i < kTexts; ++i) {
    const int64_t* number = table.Find("tag" + std::to_string(i));
    ASSERT_NE(number, nullptr) << i;
    EXPECT_EQ(*number, i);
  }
  ASSERT_NE(table.Find(""), nullptr);
  EXPECT_EQ(*table.Find(""), -1);
  for (const char* unknown : {"tag", "tag1000", "tag01", "Tag1", "tag1 "}) EXPECT_EQ(table.Find(unknown), nullptr) << unknown;
}

}  // namespace
