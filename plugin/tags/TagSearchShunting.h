// The shunting-yard behind tag-search evaluation, over any kind of value: brackets, commas,
// operator kinds and function calls are handled here; what an operand is and what an operator
// does come from the caller's `Rules`:
//   Value Operand(std::u32string token);
//   Value Binary(const std::u32string& op, Value left, Value right);
//   void Unary(const std::u32string& op, Value& value);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TagSearchSyntax.h"

namespace tag_search {

// Applies the operator on top of `ops` to the values on top of `values`; brackets and operands
// are dropped, and so is an operator short of values.
template <typename Value, typename Rules>
void ProcessOp(std::vector<Value>& values, Tokens& ops, Rules& rules) {
  if (ops.empty()) return;
  const std::u32string op = std::move(ops.back());
  ops.pop_back();
  const vpToken row = GetTokenType(op, vpTokens);
  const char32_t tokenClass = row.text.front();
  if (tokenClass == U' ' || tokenClass == U'(' || tokenClass == U')') return;
  if (!row.binary) {
    if (!values.empty()) rules.Unary(op, values.back());
    return;
  }
  if (values.size() < 2) return;
  Value right = std::move(values.back());
  values.pop_back();
  Value left = std::move(values.back());
  values.back() = rules.Binary(op, std::move(left), std::move(right));
}

// ")" applies operators down to its "(" and then the function that the bracket belongs to.
template <typename Value, typename Rules>
void CloseBracket(std::vector<Value>& values, Tokens& ops, Rules& rules) {
  while (!ops.empty()) {
    if (ops.back() != U"(") {
      ProcessOp(values, ops, rules);
      continue;
    }
    ops.pop_back();
    if (!ops.empty() && TokenClass(ops.back()) == U':') ProcessOp(values, ops, rules);
    return;
  }
}

// The values left once every token is read and every operator applied.
template <typename Value, typename Rules>
std::vector<Value> RunShunting(Tokens tokens, Rules& rules) {
  std::vector<Value> values;
  Tokens ops;
  for (std::u32string& token : tokens) {
    const vpToken row = GetTokenType(token, vpTokens);
    switch (row.text.front()) {
      case U' ': values.push_back(rules.Operand(std::move(token))); break;
      case U'(': ops.push_back(std::move(token)); break;
      case U',':
        while (!ops.empty() && ops.back() != U"(") ProcessOp(values, ops, rules);
        break;
      case U')': CloseBracket(values, ops, rules); break;
      default:
        // Operators of equal kind group from the right: only a strictly higher kind goes first.
        while (!ops.empty() && GetTokenType(ops.back(), vpTokens).kind > row.kind) ProcessOp(values, ops, rules);
        ops.push_back(std::move(token));
        break;
    }
  }
  while (!ops.empty()) ProcessOp(values, ops, rules);
  return values;
}

}  // namespace tag_search
