/*
 * Checks how a position formula an+b is read into its step a and start b, including signs, limits
 * and what a refused text leaves behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "art/UnicodeText.h"
#include "tags/TagSearchFunctions.h"

namespace {

TEST(TagSearchFormula, NthStringToNumReadsStepAndStart) {
  const struct {
    std::string text;
    bool read;
    int32_t a, b;
  } cases[] = {
      {"2n+1", true, 2, 1},
      {"n", true, 1, 0},
      {"3", true, 0, 3},
      {"2N+1", true, 2, 1},
      {"", true, 0, 0},
      {"2n", true, 2, 0},
      {"-n+3", true, 0, 3},
      {"-1n+3", true, -1, 3},
      {"n-2", true, 1, -2},
      {"+n", true, 0, 0},
      {"3-4", true, 0, 3},
      {"abc", false, 0, 0},
      {"2n+x", false, 2, 0},
      {"2n + 1", false, 2, 0},
      {"xn+1", false, 0, 0},
      {"odd", false, 0, 0},
      {"2n+1n", false, 2, 0},
      {"1.5", false, 0, 0},
      {"n++1", false, 1, 0},  // a sign stands alone or before a digit
      {"1n+-1", false, 1, 0},
      {"2n++3", false, 2, 0},
      {"--1", false, 0, 0},
      {"99999999999n", true, INT_MAX, 0},
      {"-99999999999", true, 0, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both results start at 7, a value no case expects, so the reader must write them even when it
    // refuses. What was read before the fault stays: "2n+x" gives a = 2 and b = 0. Numbers too
    // large are held at the int32 limits.
    int32_t a = 7, b = 7;
    EXPECT_EQ(NthStringToNum(ToUtf32(c.text), a, b), c.read);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

}  // namespace
