/*
 * Evaluates a tag search over two stacks, one of operand sets and one of pending operators.
 * ReadTagSearch turns text into checked tokens; EvaluateTagSearch hands them to Shunting, which
 * pushes each operand with the ids the tag index holds for it and lets ProcessOp reduce the stacks
 * through the two function tables. The single set that remains is mapped to art objects by
 * MergeTokenSet. Evaluation itself reports no errors: an operator short of operands is dropped,
 * and a result other than one set gives no objects.
 */
#include "art/TagSearchEvaluation.h"

#include <string_view>

#include <utf8.h>

#include "art/TagSearchFunctions.h"
#include "art/TagSearchOperators.h"
#include "art/UnicodeText.h"

namespace {

struct UnaryOperation {
  std::u32string_view name;
  tokenSet (*apply)(const tokenSet& value, const ArtIndex& artIndex, const TagIndex& tagIndex);
};

struct BinaryOperation {
  std::u32string_view name;
  tokenSet (*apply)(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex);
};

// Names are matched exactly, letter case included, so a token spelt with other capitals would
// count as unlisted and its argument would pass through unchanged.
const UnaryOperation kUnaryOperations[] = {
    {U"!", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessInvToken(v, a); }},
    {U"^", [](const tokenSet& v, const ArtIndex&, const TagIndex& t) { return ProcessStartToken(v, t); }},
    {U"$", [](const tokenSet& v, const ArtIndex&, const TagIndex& t) { return ProcessEndToken(v, t); }},
    {U":firstOfType", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessFirstOfType(v, a, true); }},
    {U":lastOfType", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessLastOfType(v, a); }},
    {U":siblingBefore", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessSiblingBefore(v, a); }},
    {U":siblingAfter", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessSiblingAfter(v, a); }},
    {U":parent", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessParent(v, a); }},
    {U":children", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessChildren(v, a); }},
    {U":firstChild", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessFirstChild(v, a); }},
    {U":lastChild", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessLastChild(v, a); }},
    {U":ancestors", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessAncestors(v, a); }},
    {U":descendants", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessDescendants(v, a); }},
    {U":leaves", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessLeaves(v, a); }},
    {U":globalFirstOfType", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessGlobalFirstOfType(v, a); }},
    {U":globalLastOfType", [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessGlobalLastOfType(v, a); }},
};

// Operands arrive in the order of the text: for a>b the left set is a's and the right set is b's.
// The functions named without a lambda already have the table's signature.
const BinaryOperation kBinaryOperations[] = {
    {U"&", [](const tokenSet& l, const tokenSet& r, const ArtIndex&) { return ProcessAndToken(l, r); }},
    {U"|", [](const tokenSet& l, const tokenSet& r, const ArtIndex&) { return ProcessOrToken(l, r); }},
    {U">", ProcessChildWithParentToken},
    {U"<", ProcessParentWithChildToken},
    {U"~", ProcessSiblingsToken},
    {U":nthChild", ProcessNthChild},
    {U":nthOfType", ProcessNthOfType},
    {U":globalNthOfType", ProcessGlobalNthOfType},
};

template <typename Operation, size_t N>
const Operation* FindOperation(const Operation (&table)[N], const std::u32string& name) {
  for (const Operation& operation : table) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

// The stack must not be empty; ApplyBinary checks for two values before it pops.
tokenSet Pop(std::vector<tokenSet>& values) {
  tokenSet top = std::move(values.back());
  values.pop_back();
  return top;
}

void ApplyBinary(const std::u32string& op, std::vector<tokenSet>& values, const ArtIndex& artIndex) {
  if (values.size() < 2) return;
  // The right operand was pushed last, so it comes off first. Swapping these two lines would turn
  // a>b into b>a.
  tokenSet right = Pop(values);
  tokenSet left = Pop(values);
  const BinaryOperation* operation = FindOperation(kBinaryOperations, op);
  // An unlisted operator keeps the left set and loses the right one, so the stack still shrinks by
  // one.
  values.push_back(operation ? operation->apply(left, right, artIndex) : std::move(left));
}

// An unlisted function passes its argument on unchanged.
void ApplyUnary(const std::u32string& op, std::vector<tokenSet>& values, const ArtIndex& artIndex,
                const TagIndex& tagIndex) {
  if (values.empty()) return;
  const UnaryOperation* operation = FindOperation(kUnaryOperations, op);
  if (operation) values.back() = operation->apply(values.back(), artIndex, tagIndex);
}

// ")" applies operators down to its "(" and then the function that the bracket belongs to.
void CloseBracket(std::vector<tokenSet>& values, Tokens& ops, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  // ProcessOp takes one entry off in every case, so the loop ends; a bracket with no partner
  // applies all that is pending.
  while (!ops.empty()) {
    if (ops.back() != U"(") {
      ProcessOp(values, ops, artIndex, tagIndex);
      continue;
    }
    ops.pop_back();
    // For :parent(a) the function lies directly under the bracket and is applied to a's set here,
    // before any later operator can take that set.
    if (!ops.empty() && TokenClass(ops.back()) == U':') ProcessOp(values, ops, artIndex, tagIndex);
    return;
  }
}

// Operators of equal kind group from the right: only a strictly higher kind is applied first.
void PushOperator(std::u32string op, int64_t kind, std::vector<tokenSet>& values, Tokens& ops,
                  const ArtIndex& artIndex, const TagIndex& tagIndex) {
  while (!ops.empty() && GetTokenType(ops.back(), vpTokens).kind > kind) ProcessOp(values, ops, artIndex, tagIndex);
  // In a>b>c the second > finds one of equal kind and is only stacked, so b>c is worked out first
  // and becomes the right operand of the first >.
  ops.push_back(std::move(op));
}

}  // namespace

std::optional<Tokens> ReadTagSearch(const std::string& text) {
  // ToUtf32 throws on malformed UTF-8, so such text is turned away first.
  if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
  Tokens tokens = NormalizeTokenCaps(Tokenize(ToUtf32(text)));
  if (!CheckTokens(tokens)) return std::nullopt;
  return tokens;
}

tokenSet Shunting(Tokens tokens, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  std::vector<tokenSet> values;
  Tokens ops;
  for (std::u32string& token : tokens) {
    const vpToken row = GetTokenType(token, vpTokens);
    switch (row.text.front()) {
      case U' ': {
        tokenSet operand(std::move(token), false);
        InitTokenSet(operand, tagIndex);
        values.push_back(std::move(operand));
        break;
      }
      case U'(': ops.push_back(std::move(token)); break;
      // A comma finishes the argument before it but leaves the bracket, so :nthChild(a|b,2) has
      // the set of a|b ready before the next operand is read.
      case U',':
        while (!ops.empty() && ops.back() != U"(") ProcessOp(values, ops, artIndex, tagIndex);
        break;
      case U')': CloseBracket(values, ops, artIndex, tagIndex); break;
      default: PushOperator(std::move(token), row.kind, values, ops, artIndex, tagIndex); break;
    }
  }
  while (!ops.empty()) ProcessOp(values, ops, artIndex, tagIndex);
  // Two operands with no operator between them leave two sets, and no operand leaves none; neither
  // is a result.
  return values.size() == 1 ? std::move(values.front()) : tokenSet(U"", false);
}

void ProcessOp(std::vector<tokenSet>& values, Tokens& ops, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  if (ops.empty()) return;
  const std::u32string op = std::move(ops.back());
  ops.pop_back();
  const vpToken row = GetTokenType(op, vpTokens);
  const char32_t tokenClass = row.text.front();
  // An unclosed bracket reaches this point at the end of Shunting and vanishes without touching
  // the values.
  if (tokenClass == U' ' || tokenClass == U'(' || tokenClass == U')') return;
  if (row.binary) {
    ApplyBinary(op, values, artIndex);
  } else {
    ApplyUnary(op, values, artIndex, tagIndex);
  }
}

void InitTokenSet(tokenSet& value, const TagIndex& tagIndex) {
  value.valid = true;
  // A text that no tag carries is still a valid operand; its ids stay as they were and the search
  // goes on.
  const auto tag = tagIndex.find(value.text);
  if (tag != tagIndex.end()) value.ids = tag->second;
}

std::vector<ArtObject*> MergeTokenSet(const tokenSet& value, const ArtIndex& artIndex) {
  std::vector<ArtObject*> arts;
  for (NodeId owner : artIndex.Owners(value.ids)) arts.push_back(artIndex.Node(owner).art);
  return arts;
}

std::vector<ArtObject*> EvaluateTagSearch(const Tokens& tokens, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  const tokenSet value = Shunting(tokens, artIndex, tagIndex);
  return value.valid ? MergeTokenSet(value, artIndex) : std::vector<ArtObject*>{};
}
