// Preview and self-test routines of the tag-search language: token lists shown as text, and the
// shunting-yard run over plain texts so its grouping can be read off the answer.
#pragma once

#include <string>
#include <vector>

#include "AITypes.h"
#include "TagSearchSyntax.h"

// The tokens joined by ", ", as UTF-8; empty for no tokens.
std::string PreviewTokens(const Tokens& tokens);

// Shows the user a message of the tokens, each as "<token> ", through the host's user suite;
// returns the suite's code.
AIErr ShowTokens(const Tokens& tokens);

// The row of the one-character token.
vpToken GetTokenType(char32_t character, const std::vector<vpToken>& table);

// The distinct characters present in both texts (And) or in either (Or), in ascending order.
std::u32string TestAndToken(const std::u32string& left, const std::u32string& right);
std::u32string TestOrToken(const std::u32string& left, const std::u32string& right);
// Every character's code point raised by one.
std::u32string TestUnaryToken(const std::u32string& operand);

// Applies the operator on top of `ops` to the texts on top of `values`: "&", "|" and "!" as
// above; any other binary operator gives its left text, any other function its operand.
void TestProcessOp(std::vector<std::u32string>& values, Tokens& ops);

// The texts left after the shunting-yard, each followed by one space; a lone text once more.
// Operators apply to texts as TestProcessOp does.
std::u32string TestShunting(const Tokens& tokens);
