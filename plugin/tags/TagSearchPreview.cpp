/*
 * Renders token lists as text and runs the shared shunting-yard code over plain strings. TextRules
 * supplies the operand and operator steps that tag_search calls back, so TestProcessOp exercises a
 * single step and TestShunting a whole token list with the same rules.
 */
#include "TagSearchPreview.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "AIUser.h"
#include "TagSearchShunting.h"
#include "art/UnicodeText.h"

namespace {

// The set drops repeats and sorts, which the set algorithms below require of their inputs.
std::set<char32_t> Characters(const std::u32string& text) { return {text.begin(), text.end()}; }

// Operands are their own texts; the operators are the text stand-ins of the real ones.
struct TextRules {
  std::u32string Operand(std::u32string token) const { return token; }
  std::u32string Binary(const std::u32string& op, std::u32string left, const std::u32string& right) const {
    if (op == U"&") return TestAndToken(left, right);
    if (op == U"|") return TestOrToken(left, right);
    return left;
  }
  void Unary(const std::u32string& op, std::u32string& value) const {
    if (op == U"!") value = TestUnaryToken(value);
  }
};

}  // namespace

std::string PreviewTokens(const Tokens& tokens) {
  std::u32string joined;
  for (size_t i = 0; i < tokens.size(); ++i) joined += (i == 0 ? U"" : U", ") + tokens[i];
  return ToUtf8(joined);
}

AIErr ShowTokens(const Tokens& tokens) {
  std::u32string shown;
  for (const std::u32string& token : tokens) shown += U"<" + token + U"> ";
  const ai::UnicodeString message(ToUtf8(shown));
  return sAIUser->ShowMessage(&message);
}

vpToken GetTokenType(char32_t character, const std::vector<vpToken>& table) {
  // Wrapping the character in a string selects the overload that takes a whole token.
  return GetTokenType(std::u32string(1, character), table);
}

std::u32string TestAndToken(const std::u32string& left, const std::u32string& right) {
  const std::set<char32_t> a = Characters(left), b = Characters(right);
  std::u32string both;
  // "banana" and "nab" give "abn", whatever the order or repeats in the inputs.
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
  return both;
}

std::u32string TestOrToken(const std::u32string& left, const std::u32string& right) {
  const std::set<char32_t> a = Characters(left), b = Characters(right);
  std::u32string either;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(either));
  return either;
}

std::u32string TestUnaryToken(const std::u32string& operand) {
  std::u32string raised = operand;
  // "az" becomes "b{": there is no wrap at the end of the alphabet.
  for (char32_t& character : raised) ++character;
  return raised;
}

void TestProcessOp(std::vector<std::u32string>& values, Tokens& ops) {
  TextRules rules;
  tag_search::ProcessOp(values, ops, rules);
}

std::u32string TestShunting(const Tokens& tokens) {
  TextRules rules;
  const std::vector<std::u32string> values = tag_search::RunShunting<std::u32string>(tokens, rules);
  std::u32string answer;
  for (const std::u32string& value : values) answer += value + U" ";
  // A single value "ab" gives "ab ab", whereas two leftovers "a" and "b" give "a b ", so the
  // ending shows whether the tokens reduced to one value. No values give an empty answer.
  if (values.size() == 1) answer += values.front();
  return answer;
}
