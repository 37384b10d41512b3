/*
 * Cuts a search text into tokens, classifies them and judges whether their order is well formed.
 * Tokenize chains passes that each rework the list of the pass before; NormalizeTokenCaps and
 * CheckTokens are separate steps for the caller. vpTokens decides the class of a token, and the
 * class picks its row in vTokensToCheck. Matching is exact, so case must be folded before function
 * names are looked up.
 */
#include "TagSearchSyntax.h"

#include <algorithm>
#include <string_view>

#include "art/UnicodeText.h"

// RunShunting applies a stacked operator first when its kind is higher: in "a&b|c", 7 > 5 applies
// "&" before "|" is stacked. "(" has kind 0, so that loop stops at an open bracket. A binary row
// takes two values.
const std::vector<vpToken> vpTokens = {
    {U"(", 0, false},
    {U")", 0, false},
    {U",", 0, false},
    {U"|", 5, true},
    {U"&", 7, true},
    {U"~", 8, true},
    {U"<", 8, true},
    {U">", 8, true},
    {U"!", 9, false},
    {U"^", 10, false},
    {U"$", 10, false},
    {U":nthChild", 12, true},
    {U":firstOfType", 12, false},
    {U":lastOfType", 12, false},
    {U":nthOfType", 12, true},
    {U":siblingBefore", 12, false},
    {U":siblingAfter", 12, false},
    {U":parent", 12, false},
    {U":children", 12, false},
    {U":lastChild", 12, false},
    {U":firstChild", 12, false},
    {U":ancestors", 12, false},
    {U":descendants", 12, false},
    {U":leaves", 12, false},
    {U":globalNthOfType", 12, true},
    {U":globalFirstOfType", 12, false},
    {U":globalLastOfType", 12, false},
};

// CheckTokens tests a neighbouring pair from both sides, so a pair is allowed only when `after` of
// the left row and `before` of the right row both list it. Two operands side by side pass.
const std::vector<TokenToCheck> vTokensToCheck = {
    {U" ", U" (,|&~<>!^$", U" ),|&~<>", true, true}, {U"(", U":(,|&~<>!^$", U" :(!^$", true, false},
    {U")", U" )", U"),|&~<>", false, true},          {U",", U" )", U" :(!^$", false, false},
    {U"|&", U" )", U" :(!^$", false, false},         {U"~<>", U" ", U" :(", false, false},
    {U"!", U"(,|&~<>", U" :(^$", true, false},       {U"^$", U"(,|&~<>!", U" ", true, false},
    {U":", U"(,|&~<>!", U"(", true, false},
};

namespace {

constexpr char32_t kOperandClass = U' ';
constexpr char32_t kFunctionClass = U':';

// The space can stand for operands because SplitWords never leaves one inside a token.
const vpToken kOperandRow{U" ", 0, false};
const vpToken kUnlistedFunctionRow{U":", 0, false};

bool Contains(const std::u32string& text, char32_t c) { return text.find(c) != std::u32string::npos; }

// The characters that stand alone as a token (the single-character rows and ":"), tested without
// a table lookup: the tokenizer sees every character of a search.
bool IsOperatorCharacter(char32_t c) {
  return std::u32string_view(U"(),|&~<>!^$:").find(c) != std::u32string_view::npos;
}

Tokens SplitWords(const std::u32string& text) {
  Tokens tokens;
  size_t wordStart = 0;
  // Skips empty words and steps over the separator at `end`: in "a & b" the "&" at 2 finds
  // wordStart 2, adds no word and moves it to 3.
  auto flushWord = [&](size_t end) {
    if (end > wordStart) tokens.emplace_back(text, wordStart, end - wordStart);
    wordStart = end + 1;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U' ') {
      flushWord(i);
    } else if (IsOperatorCharacter(text[i])) {
      flushWord(i);
      tokens.emplace_back(1, text[i]);
    }
  }
  flushWord(text.size());
  return tokens;
}

// ":" and the name after it become one function token; a ":" without a name is dropped.
Tokens JoinFunctionNames(const Tokens& tokens) {
  Tokens joined;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] != U":") {
      joined.push_back(tokens[i]);
    } else if (i + 1 < tokens.size() && TokenClass(tokens[i + 1]) == kOperandClass) {
      // Spaces are gone by now, so ": parent" joins as well; in "a::b" the first ":" has no name
      // and is dropped, giving "a", ":b".
      joined.push_back(U":" + tokens[++i]);
    }
  }
  return joined;
}

// Everything after a comma up to the next operator is one position formula: «2n + 1» → «2n+1».
Tokens JoinArgumentsAfterCommas(const Tokens& tokens) {
  Tokens joined;
  for (size_t i = 0; i < tokens.size(); ++i) {
    joined.push_back(tokens[i]);
    if (tokens[i] != U",") continue;
    std::u32string argument;
    while (i + 1 < tokens.size() && TokenClass(tokens[i + 1]) == kOperandClass) argument += tokens[++i];
    if (!argument.empty()) joined.push_back(std::move(argument));
  }
  return joined;
}

// The table texts lower-cased once, for the case folding.
const std::vector<std::string>& LowerCaseTableTexts() {
  // Built on first use, row for row like vpTokens, because FoldCase uses an index found here in
  // that table.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> lowered;
    lowered.reserve(vpTokens.size());
    for (const vpToken& row : vpTokens) lowered.push_back(HostLowerCase(ToUtf8(row.text)));
    return lowered;
  }();
  return texts;
}

std::u32string FoldCase(const std::u32string& token) {
  const std::string lowered = HostLowerCase(ToUtf8(token));
  const std::vector<std::string>& tableTexts = LowerCaseTableTexts();
  for (size_t row = 0; row < tableTexts.size(); ++row) {
    // ":NTHCHILD" is lowered to ":nthchild" and comes back as ":nthChild", the spelling
    // GetTokenType can match.
    if (tableTexts[row] == lowered) return vpTokens[row].text;
  }
  return ToUtf32(lowered);
}

const TokenToCheck* SyntaxRow(char32_t tokenClass) {
  for (const TokenToCheck& row : vTokensToCheck) {
    if (Contains(row.tokens, tokenClass)) return &row;
  }
  return nullptr;
}

}  // namespace

vpToken GetTokenType(const std::u32string& token, const std::vector<vpToken>& table) {
  if (token.empty()) return kOperandRow;
  for (const vpToken& row : table) {
    if (row.text == token) return row;
  }
  return token.front() == kFunctionClass ? kUnlistedFunctionRow : kOperandRow;
}

char32_t TokenClass(const std::u32string& token) { return GetTokenType(token, vpTokens).text.front(); }

Tokens Tokenize(const std::u32string& text) {
  // The "$" move runs last so that it steps over a whole joined argument: "a, b c$" ends as "a",
  // ",", "$", "bc".
  return zelvo::tags::NormalizeTagSearchEndOperators(JoinArgumentsAfterCommas(JoinFunctionNames(SplitWords(text))));
}

namespace zelvo::tags {

bool IsTagOperand(const std::u32string& token) {
  static const std::u32string operators = U"(),|&~<>!^$";
  if (token.empty() || token.front() == kFunctionClass) return false;
  return token.size() >= 2 || !Contains(operators, token.front());
}

Tokens NormalizeTagSearchEndOperators(const Tokens& tokens) {
  Tokens result = tokens;
  for (size_t i = 1; i < result.size(); ++i) {
    // After a swap the operand sits at i, so a further "$" passes it too: "abc$$" becomes "$",
    // "$", "abc".
    if (result[i] == U"$" && IsTagOperand(result[i - 1])) std::swap(result[i], result[i - 1]);
  }
  return result;
}

}  // namespace zelvo::tags

Tokens NormalizeTokenCaps(const Tokens& tokens) {
  Tokens folded;
  folded.reserve(tokens.size());
  for (const std::u32string& token : tokens) folded.push_back(FoldCase(token));
  return folded;
}

bool CheckTokens(const Tokens& tokens) {
  int depth = 0;
  const size_t count = tokens.size();
  for (size_t i = 0; i < count; ++i) {
    const char32_t tokenClass = TokenClass(tokens[i]);
    if (tokenClass == U'(') ++depth;
    // Refuses a ")" without an open "(" at once: "a)&(b" would still end at depth 0.
    if (tokenClass == U')' && --depth < 0) return false;
    const TokenToCheck* row = SyntaxRow(tokenClass);
    if (row == nullptr) return false;
    if (i == 0 && !row->mayStart) return false;
    if (i + 1 == count && !row->mayEnd) return false;
    if (i > 0 && !Contains(row->before, TokenClass(tokens[i - 1]))) return false;
    if (i + 1 < count && !Contains(row->after, TokenClass(tokens[i + 1]))) return false;
  }
  return depth == 0;
}
