/*
 * Turns the text of a tag search into the objects it finds. ReadTagSearch gives the checked
 * tokens, and ReadsArtTree tells a caller, before it builds the indexes, whether they need the art
 * tree. FindTaggedNodes and EvaluateTagSearch run the tokens through Shunting, which leaves
 * operands and operators to SearchRules, and then translate the keys of the resulting value into
 * nodes or handles. The two operation tables serve both evaluation and ReadsArtTree, so a new
 * operator needs one row with the right flag.
 */
#include "TagSearchEvaluation.h"

#include <algorithm>
#include <string_view>

#include <utf8.h>

#include "TagSearchFunctions.h"
#include "TagSearchOperators.h"
#include "TagSearchShunting.h"
#include "art/UnicodeText.h"

namespace {

// `readsTree`: the operation reads the art tree's relations, not only the tag index and the keys.
struct UnaryOperation {
  std::u32string_view name;
  // Must be true for a function that uses parents, children, siblings or document order.
  // DocumentIndexes leaves these out when no token has the flag, so a row wrongly marked false
  // would work on missing relations without any error.
  bool readsTree;
  tokenSet (*apply)(const tokenSet& value, const ArtIndex& artIndex, const TagIndex& tagIndex);
};

struct BinaryOperation {
  std::u32string_view name;
  bool readsTree;
  tokenSet (*apply)(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex);
};

// The lambdas drop the index a function does not take, which gives all rows one signature.
const UnaryOperation kUnaryOperations[] = {
    {U"!", true, [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessInvToken(v, a); }},
    {U"^", false, [](const tokenSet& v, const ArtIndex&, const TagIndex& t) { return ProcessStartToken(v, t); }},
    {U"$", false, [](const tokenSet& v, const ArtIndex&, const TagIndex& t) { return ProcessEndToken(v, t); }},
    {U":firstOfType", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessFirstOfType(v, a, true); }},
    {U":lastOfType", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessLastOfType(v, a); }},
    {U":siblingBefore", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessSiblingBefore(v, a); }},
    {U":siblingAfter", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessSiblingAfter(v, a); }},
    {U":parent", true, [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessParent(v, a); }},
    {U":children", true, [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessChildren(v, a); }},
    {U":firstChild", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessFirstChild(v, a); }},
    {U":lastChild", true, [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessLastChild(v, a); }},
    {U":ancestors", true, [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessAncestors(v, a); }},
    {U":descendants", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessDescendants(v, a); }},
    {U":leaves", true, [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessLeaves(v, a); }},
    {U":globalFirstOfType", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessGlobalFirstOfType(v, a); }},
    {U":globalLastOfType", true,
     [](const tokenSet& v, const ArtIndex& a, const TagIndex&) { return ProcessGlobalLastOfType(v, a); }},
};

// The right value of the three nth functions is a formula, yet it is built as an operand like a
// tag. They read its text, not its keys: 2n+1 parses to step 2 and start 1, so :nthChild picks
// children 1, 3 and 5 of five.
const BinaryOperation kBinaryOperations[] = {
    {U"&", false, [](const tokenSet& l, const tokenSet& r, const ArtIndex&) { return ProcessAndToken(l, r); }},
    {U"|", false, [](const tokenSet& l, const tokenSet& r, const ArtIndex&) { return ProcessOrToken(l, r); }},
    {U">", true, ProcessChildWithParentToken},
    {U"<", true, ProcessParentWithChildToken},
    {U"~", true, ProcessSiblingsToken},
    {U":nthChild", true, ProcessNthChild},
    {U":nthOfType", true, ProcessNthOfType},
    {U":globalNthOfType", true, ProcessGlobalNthOfType},
};

// Names are compared exactly, so a token has to arrive in the spelling of the table. Null means
// the token is not in this table, as for a plain tag.
template <typename Operation, size_t N>
const Operation* FindOperation(const Operation (&table)[N], const std::u32string& name) {
  for (const Operation& operation : table) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

// Operands are the objects carrying the tag; operators work on the search's two indexes. An
// unlisted binary operator keeps its left value and an unlisted function its argument.
struct SearchRules {
  const ArtIndex& artIndex;
  const TagIndex& tagIndex;

  tokenSet Operand(std::u32string token) const {
    tokenSet operand(std::move(token), false);
    InitTokenSet(operand, tagIndex);
    return operand;
  }
  tokenSet Binary(const std::u32string& op, tokenSet left, const tokenSet& right) const {
    const BinaryOperation* operation = FindOperation(kBinaryOperations, op);
    // The move hands the left value on without copying its keys.
    return operation ? operation->apply(left, right, artIndex) : std::move(left);
  }
  void Unary(const std::u32string& op, tokenSet& value) const {
    const UnaryOperation* operation = FindOperation(kUnaryOperations, op);
    if (operation) value = operation->apply(value, artIndex, tagIndex);
  }
};

}  // namespace

std::optional<Tokens> ReadTagSearch(const std::string& text) {
  // Comes first because ToUtf32 is to be given well-formed text only.
  if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
  Tokens tokens = NormalizeTokenCaps(Tokenize(ToUtf32(text)));
  if (!CheckTokens(tokens)) return std::nullopt;
  return tokens;
}

tokenSet Shunting(Tokens tokens, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  SearchRules rules{artIndex, tagIndex};
  std::vector<tokenSet> values = tag_search::RunShunting<tokenSet>(std::move(tokens), rules);
  // Any count other than one, including no values at all, gives an invalid set, which
  // FindTaggedNodes and EvaluateTagSearch turn into an empty result.
  return values.size() == 1 ? std::move(values.front()) : tokenSet(U"", false);
}

// Runs a single step on stacks the caller owns, with the same rules as Shunting; both stacks are
// changed in place.
void ProcessOp(std::vector<tokenSet>& values, Tokens& ops, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  SearchRules rules{artIndex, tagIndex};
  tag_search::ProcessOp(values, ops, rules);
}

void InitTokenSet(tokenSet& value, const TagIndex& tagIndex) {
  value.valid = true;
  const auto tag = tagIndex.find(value.text);
  // A tag that no object carries is no error: the value is valid all the same and its keys stay as
  // they were, none for a fresh operand.
  if (tag != tagIndex.end()) value.ids = tag->second;
}

bool ReadsArtTree(const Tokens& tokens) {
  return std::ranges::any_of(tokens, [](const std::u32string& token) {
    // Each token is looked up in both tables, since the list does not say which tokens are
    // operators. One tree operator anywhere is enough: red & blue needs no tree, red > blue does.
    const UnaryOperation* unary = FindOperation(kUnaryOperations, token);
    const BinaryOperation* binary = FindOperation(kBinaryOperations, token);
    return (unary != nullptr && unary->readsTree) || (binary != nullptr && binary->readsTree);
  });
}

std::vector<NodeId> FindTaggedNodes(const Tokens& tokens, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  const tokenSet value = Shunting(tokens, artIndex, tagIndex);
  return value.valid ? artIndex.Owners(value.ids) : std::vector<NodeId>{};
}

// Does not look at whether the value is valid, so a caller has to test that first, as
// EvaluateTagSearch does.
std::vector<AIArtHandle> MergeTokenSet(const tokenSet& value, const ArtIndex& artIndex) {
  std::vector<AIArtHandle> arts;
  for (NodeId owner : artIndex.Owners(value.ids)) arts.push_back(artIndex.Node(owner).art);
  return arts;
}

std::vector<AIArtHandle> EvaluateTagSearch(const Tokens& tokens, const ArtIndex& artIndex, const TagIndex& tagIndex) {
  const tokenSet value = Shunting(tokens, artIndex, tagIndex);
  return value.valid ? MergeTokenSet(value, artIndex) : std::vector<AIArtHandle>{};
}
