// The tag-search language as tokens: the token table, the syntax table, the tokenizer, the case
// folding and the syntax check. Texts are UTF-32, one code point per character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Tokens = std::vector<std::u32string>;

// One row of the token table. `kind` is the precedence (higher binds tighter).
struct vpToken {
  std::u32string text;
  int64_t kind = 0;
  bool binary = false;
};

// The 27 operators, brackets and functions; the order matters to the case folding.
extern const std::vector<vpToken> vpTokens;

// One row of the syntax table, written in token classes: the first character of the text of
// the row GetTokenType gives (" " for operands, ":" for every function).
struct TokenToCheck {
  std::u32string tokens;
  std::u32string before;
  std::u32string after;
  bool mayStart = false;
  bool mayEnd = false;
};

extern const std::vector<TokenToCheck> vTokensToCheck;

// The table row of a token: an exact match, else ":" (kind 0) for an unlisted function, else
// the operand row " ".
vpToken GetTokenType(const std::u32string& token, const std::vector<vpToken>& table);

// The token class of a token against `vpTokens`.
char32_t TokenClass(const std::u32string& token);

// Splits a search text into tokens; never fails.
Tokens Tokenize(const std::u32string& text);

namespace zelvo::tags {

// Neither empty, nor a function, nor a lone operator character.
bool IsTagOperand(const std::u32string& token);

// Moves each suffix "$" one place forward, in front of the operand it ends: «abc$» → "$", "abc".
Tokens NormalizeTagSearchEndOperators(const Tokens& tokens);

}  // namespace zelvo::tags

// Lower-cases every token; a token naming a table row (in any case) becomes the row's text.
// Throws utf8::invalid_code_point for a token holding a surrogate or a value above U+10FFFF.
Tokens NormalizeTokenCaps(const Tokens& tokens);

// True when the list is well formed (an empty list is).
bool CheckTokens(const Tokens& tokens);
