/*
 * Checks the steps that turn a search text into tokens the evaluator can use: splitting, case
 * folding and the syntax check, along with the tables behind them. Prepared runs the first two in
 * the order the check expects, because function names must have their listed spelling before they
 * are looked up. Grouping and results are not decided here, so some token lists accepted below
 * still find nothing when evaluated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/TagNames.h"
#include "art/UnicodeText.h"
#include "tags/TagSearchSyntax.h"

namespace {

// Narrow strings let a failed comparison print readable tokens.
std::vector<std::string> AsUtf8(const Tokens& tokens) {
  std::vector<std::string> texts;
  for (const std::u32string& token : tokens) texts.push_back(ToUtf8(token));
  return texts;
}

std::vector<std::string> TokenizeText(const std::string& text) { return AsUtf8(Tokenize(ToUtf32(text))); }

// What a search sees: tokenized, then case-folded.
Tokens Prepared(const std::string& text) { return NormalizeTokenCaps(Tokenize(ToUtf32(text))); }

using Texts = std::vector<std::string>;

// The sizes are fixed on purpose: a token added to the language must be matched by a decision
// about its syntax row. The space stands for plain text, the class GetTokenType gives to tags.
TEST(TagSearchSyntax, TablesHaveTheLanguagesShape) {
  EXPECT_EQ(vpTokens.size(), 27u);
  EXPECT_EQ(vTokensToCheck.size(), 9u);
  // Every token class is governed by exactly one syntax row.
  for (char32_t tokenClass : std::u32string(U" (),|&~<>!^$:")) {
    int rows = 0;
    // Each row adds 0 or 1, so a class listed in two rows gives 2 and one that was forgotten gives
    // 0.
    for (const TokenToCheck& row : vTokensToCheck) rows += row.tokens.find(tokenClass) != std::u32string::npos;
    EXPECT_EQ(rows, 1) << char(tokenClass);
  }
}

// A tag must not start a token: a token added to the language whose first character tags may
// still keep would make stored tags unreachable by search.
TEST(TagSearchSyntax, EveryTokenStartsWithACharacterTagsMayNotKeep) {
  for (const vpToken& row : vpTokens)
    EXPECT_NE(searchTokenStarts.find(row.text.front()), std::u32string::npos) << ToUtf8(row.text);
}

// Only a whole token matches a row: "||" is plain text although | is an operator, and an unlisted
// function falls back to the row ":" with kind 0. The kinds of |, & and !, which are 5, 7 and 9,
// rise with how tightly the operators bind.
TEST(TagSearchSyntax, GetTokenTypeClassifiesTokens) {
  const struct {
    std::u32string token;
    std::u32string text;
    int64_t kind;
    bool binary;
  } cases[] = {
      {U"", U" ", 0, false},
      {U"abc", U" ", 0, false},
      {U"|", U"|", 5, true},
      {U"&", U"&", 7, true},
      {U">", U">", 8, true},
      {U"!", U"!", 9, false},
      {U"$", U"$", 10, false},
      {U":nthChild", U":nthChild", 12, true},
      {U":parent", U":parent", 12, false},
      {U":Parent", U":", 0, false},  // letter case counts: an unlisted function
      {U":foo", U":", 0, false},
      {U"||", U" ", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.token));
    const vpToken row = GetTokenType(c.token, vpTokens);
    EXPECT_EQ(row.text, c.text);
    EXPECT_EQ(row.kind, c.kind);
    EXPECT_EQ(row.binary, c.binary);
  }
}

// Spaces separate tags, but after a comma the pieces of text are joined, so "2n + 1" arrives as
// the one operand 2n+1 and "b c" as bc. A $ behind a tag moves in front of it and becomes a prefix
// operator like ^; behind a bracket or an operator it stays where it is. A colon without a name
// disappears.
TEST(TagSearchSyntax, TokenizeSplitsJoinsAndMovesSuffixOperators) {
  const struct {
    std::string text;
    Texts tokens;
  } cases[] = {
      {"a|b", {"a", "|", "b"}},
      {"  a   b ", {"a", "b"}},
      {"a\tb", {"a\tb"}},  // only the space separates
      {":nthChild(x, 2n + 1)", {":nthChild", "(", "x", ",", "2n+1", ")"}},
      {": parent(x)", {":parent", "(", "x", ")"}},
      {"a :", {"a"}},
      {"a&:(b)", {"a", "&", "(", "b", ")"}},
      {"::parent(x)", {":parent", "(", "x", ")"}},
      {"x:parent(y)", {"x", ":parent", "(", "y", ")"}},
      {"a, b c|d", {"a", ",", "bc", "|", "d"}},
      {"abc$", {"$", "abc"}},
      {"a$|b$", {"$", "a", "|", "$", "b"}},
      {"(a)$", {"(", "a", ")", "$"}},
      {"^abc$", {"^", "$", "abc"}},
      {"abc$def", {"$", "abc", "def"}},
      {"|$", {"|", "$"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TokenizeText(c.text), c.tokens);
  }
}

// A listed function gets its spelling from the table back whatever case was typed, while unknown
// functions and operands become lower case. The last check covers a letter outside ASCII.
TEST(TagSearchSyntax, CaseFoldingGivesCanonicalFunctionsAndLowerOperands) {
  EXPECT_EQ(AsUtf8(Prepared(":FirstChild(A)")), (Texts{":firstChild", "(", "a", ")"}));
  EXPECT_EQ(AsUtf8(Prepared(":FIRSTCHILD(x)|:Foo(B+C)")),
            (Texts{":firstChild", "(", "x", ")", "|", ":foo", "(", "b+c", ")"}));
  EXPECT_EQ(AsUtf8(Prepared("\xC3\x84PFEL")), (Texts{"\xC3\xA4pfel"}));
}

TEST(TagSearchSyntax, CaseFoldingRejectsCodePointsOutsideUnicode) {
  // A lone surrogate cannot come from valid UTF-8, so the token is built by hand.
  EXPECT_ANY_THROW(NormalizeTokenCaps({std::u32string(1, char32_t(0xD800))}));
}

// The left side of > must be a tag, while its right side may also be a bracket or a function, but
// not ! or ^. "^abc$" fails because the moved $ puts two text operators side by side. "a b"
// passes, since the number of values left over is judged only by evaluation.
TEST(TagSearchSyntax, CheckTokensAcceptsOnlyWellFormedExpressions) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"a", true},
      {"a b", true},
      {"a,b", true},
      {"a>b", true},
      {"a>(b)", true},
      {"a|!b", true},
      {"!^a", true},
      {"abc$", true},
      {"$abc", true},
      {"abc$def", true},
      {":Foo(a)", true},
      {"a>:parent(b)", true},
      {"a>(b|c)", true},
      {"!a&b", true},
      {":nthChild(a, 2n+1)", true},
      {"(a)>b", false},
      {"a>!b", false},
      {"a>^b", false},
      {":parent(x)>y", false},
      {"^abc$", false},
      {"(a)$", false},
      {"x:parent(y)", false},
      {",a", false},
      {"a,", false},
      {"|a", false},
      {"a|", false},
      {"!", false},
      {"a!", false},
      {"()", false},
      {"(a))", false},
      {"((a)", false},
      {"!!a", false},
      {")a(", false},
      {":parent", false},
      {"^(a|b)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CheckTokens(Prepared(c.text)), c.valid);
  }
  // An empty list breaks no rule, so it counts as well formed.
  EXPECT_TRUE(CheckTokens({}));
}

// Only an exact operator token is excluded: "()" is two characters and matches none, so it counts
// as a tag. A leading colon excludes any text, listed function or not.
TEST(TagSearchSyntax, IsTagOperandExcludesFunctionsAndLoneOperators) {
  EXPECT_TRUE(zelvo::tags::IsTagOperand(U"a"));
  EXPECT_TRUE(zelvo::tags::IsTagOperand(U"()"));
  EXPECT_FALSE(zelvo::tags::IsTagOperand(U""));
  EXPECT_FALSE(zelvo::tags::IsTagOperand(U")"));
  EXPECT_FALSE(zelvo::tags::IsTagOperand(U":x"));
}

}  // namespace
