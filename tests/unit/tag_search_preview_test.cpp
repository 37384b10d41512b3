// The preview and self-test routines of the tag-search language: the shunting-yard over plain
// texts shows how a search groups, and the tokens can be shown to the user.
#include <gtest/gtest.h>

#include "AIUser.h"
#include "Suites.h"
#include "art/UnicodeText.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "tags/TagSearchPreview.h"

namespace {

TEST(TagSearchPreview, ShuntingOverTextsShowsTheGrouping) {
  const struct {
    std::u32string search;
    std::u32string answer;
  } cases[] = {
      {U"ab&bc", U"b b"},     // the characters in both
      {U"(ab|c)&b", U"b b"},  // brackets first
      {U"!a", U"b b"},        // every character raised by one
      {U"!(a|b)", U"bc bc"},
      {U"a>b", U"a a"},         // other operators keep their left text
      {U":parent(a)", U"a a"},  // other functions their operand
      {U"a,b", U"a b "},        // two values left: no repeat
      {U"", U""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(TestShunting(Tokenize(c.search))), ToUtf8(c.answer)) << ToUtf8(c.search);
}

TEST(TagSearchPreview, OneOperatorStepAppliesTheTopOperatorToTheTopTexts) {
  const struct {
    std::vector<std::u32string> values;
    Tokens ops;
    std::vector<std::u32string> left;
  } cases[] = {
      {{U"x", U"ab", U"bc"}, {U"&"}, {U"x", U"b"}},
      {{U"a"}, {U"|", U"!"}, {U"b"}},
      {{U"a", U"b"}, {U">"}, {U"a"}},
  };
  for (auto c : cases) {
    const size_t opsBefore = c.ops.size();
    TestProcessOp(c.values, c.ops);
    EXPECT_EQ(c.values, c.left);
    EXPECT_EQ(c.ops.size(), opsBefore - 1);
  }
}

TEST(TagSearchPreview, TokensPreviewAsAList) {
  EXPECT_EQ(PreviewTokens(Tokenize(U"a&(b|c)")), "a, &, (, b, |, c, )");
  EXPECT_EQ(PreviewTokens({}), "");
  EXPECT_EQ(GetTokenType(U'&', vpTokens).text, GetTokenType(std::u32string(U"&"), vpTokens).text);
}

// The user suite is one of the framework's own; the test acquires it as the framework does.
TEST(TagSearchPreview, ShowTokensShowsTheUserEachTokenInAngleBrackets) {
  host::ResetApp();
  sSPBasic = &host::BasicSuite();
  ASSERT_EQ(sSPBasic->AcquireSuite(kAIUserSuite.name, kAIUserSuite.version, reinterpret_cast<const void**>(&sAIUser)),
            kNoErr);
  EXPECT_EQ(ShowTokens(Tokenize(U":Parent(a b\u00e9)")), kNoErr);
  EXPECT_EQ(ShowTokens({}), kNoErr);
  host::App().faults.Add({kAIUserSuite.name, "ShowMessage", kCantHappenErr});
  EXPECT_EQ(ShowTokens({U"x"}), kCantHappenErr);
  EXPECT_EQ(host::App().userMessages, (std::vector<std::string>{"<:Parent> <(> <a> <b\u00e9> <)> ", ""}));
  sSPBasic->ReleaseSuite(kAIUserSuite.name, kAIUserSuite.version);
  sAIUser = nullptr;
  sSPBasic = nullptr;
  host::ResetApp();
}

}  // namespace
