/*
 * Searches run from their text to the keys of the art they find, against small hand-built trees,
 * and are compared with lists worked out by hand. Find reads a search, evaluates it and maps the
 * resulting art back to keys, while Evaluate stops at the value before it is turned into art,
 * which shows validity, text and layer-group keys that Find hides. The document builds its indexes
 * once, at the first access, so a test must add its objects before it searches. Fixtures give the
 * operator, tree and position tests a shared layout; tests about unusual keys build their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tag_search_test_document.h"
#include "tags/TagSearchValues.h"

namespace {

using Keys = std::vector<ArtKey>;

// The expected keys are compared as a vector, so they must stand in ascending order and without
// repeats.
struct SearchCase {
  std::string search;
  Keys found;
};

// Layer 1 (100): G frame { H frame { P logo }, Q logo x }, R logo r, S x
// Layer 2 (200): T logo x
class TagSearchNestedDocument : public ::testing::Test {
 protected:
  // Keys 1 to 7 stand for G, H, P, Q, R, S and T in that order. Objects are added parent first and
  // depth first, because the order of adding becomes the document order.
  TagSearchNestedDocument() {
    const NodeId layer1 = doc.Layer(100);
    const NodeId g = doc.Group(layer1, 1, {"frame"});
    const NodeId h = doc.Group(g, 2, {"frame"});
    doc.Path(h, 3, {"logo"});
    doc.Path(g, 4, {"logo", "x"});
    doc.Path(layer1, 5, {"logo", "r"});
    doc.Path(layer1, 6, {"x"});
    const NodeId layer2 = doc.Layer(200);
    doc.Path(layer2, 7, {"logo", "x"});
  }

  TagSearchTestDocument doc;
};

// The document is not const because its first search builds the indexes. A case that fails does
// not stop the later ones, and the trace names its search.
void ExpectCases(TagSearchTestDocument& doc, const std::vector<SearchCase>& cases) {
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.search);
    EXPECT_EQ(doc.Find(c.search), c.found);
  }
}

// The right side of ~ is looked for among all children of the same parent, the object itself
// included: T has no siblings but is both logo and x, so logo~x finds 7. P is alone under H
// without an x and stays out. A "!" removes the matches with all they contain, so !frame loses G,
// H, P and Q and leaves 5, 6, 7.
TEST_F(TagSearchNestedDocument, OperatorsRelateArtByTagsAndContainment) {
  ExpectCases(doc, {
                       {"logo", {3, 4, 5, 7}},
                       {"LOGO", {3, 4, 5, 7}},
                       {"nosuchtag", {}},
                       {"logo&x", {4, 7}},
                       {"frame|x", {1, 2, 4, 6, 7}},
                       {"frame>logo", {3, 4}},
                       {"frame<logo", {1, 2}},  // each logo gives its nearest frame
                       {"frame>frame", {2}},
                       {"logo>logo", {}},
                       {"logo~x", {4, 5, 7}},  // siblings under G, layer 1 and layer 2
                       {"x~x", {4, 6, 7}},
                       {"!frame", {5, 6, 7}},
                       {"!logo", {1, 2, 6}},  // the groups around a logo stay in
                       {"!nosuchtag", {1, 2, 3, 4, 5, 6, 7}},
                       {"^lo", {3, 4, 5, 7}},
                       {"^", {}},
                       {"$go", {3, 4, 5, 7}},
                       {"ame$", {1, 2}},
                       {"^fram|$x", {1, 2, 4, 6, 7}},
                   });
}

// The cases are chosen so that another grouping would give another answer. !logo&frame is {1, 2,
// 6} cut with {1, 2}; read as !(logo&frame) it would negate an empty set and find all seven
// objects. Likewise frame>frame>logo from the left would start with H alone and find only P.
TEST_F(TagSearchNestedDocument, EqualPrecedenceGroupsFromTheRight) {
  ExpectCases(doc, {
                       {"frame>frame>logo", {3, 4}},  // frame>(frame>logo), not {3}
                       {"x|logo&frame", {4, 6, 7}},   // x|(logo&frame)
                       {"logo&x|frame", {1, 2, 4, 7}},
                       {"(x|logo)&frame", {}},
                       {"!logo&frame", {1, 2}},  // (!logo)&frame
                       {"frame&!logo", {1, 2}},
                       {"^lo>x", {}},
                       {"!^lo", {1, 2, 6}},
                   });
}

// For :siblingBefore(logo), P and T come first under their parents and give nothing, Q gives H and
// R gives G, hence {1, 2}. :leaves counts an object without children as its own leaf, unlike
// :descendants. A function that is not in the language passes its operand through, as :foo does.
TEST_F(TagSearchNestedDocument, TreeFunctionsFollowTheArtTree) {
  ExpectCases(doc, {
                       {":parent(logo)", {1, 2}},  // the layer groups of R and T are dropped
                       {":children(frame)", {2, 3, 4}},
                       {":firstChild(frame)", {2, 3}},
                       {":lastChild(frame)", {3, 4}},
                       {":siblingBefore(logo)", {1, 2}},
                       {":siblingAfter(logo)", {6}},
                       {":ancestors(logo)", {1, 2}},
                       {":ancestors(r)", {}},
                       {":descendants(frame)", {2, 3, 4}},
                       {":descendants(logo)", {}},
                       {":leaves(frame)", {3, 4}},
                       {":leaves(r)", {5}},
                       {":foo(logo)", {3, 4, 5, 7}},
                   });
}

// Long searches cost their length, not its square: with every step copying its sub-expression
// the chain alone took minutes under the sanitizers.
TEST_F(TagSearchNestedDocument, LongSearchesEvaluateInLinearTime) {
  // None of the tags t0 to t31999 exists, so the chain finds just what logo|x finds: {3, 4, 5, 7}
  // joined with {4, 6, 7}.
  std::string chain = "logo";
  for (int i = 0; i < 32000; ++i) chain += "|t" + std::to_string(i);
  std::string nested;
  // The parents run out after four steps: {1, 2, 100, 200}, {1, 100}, {100}, then nothing. The
  // remaining steps work on an empty set and must still be cheap.
  for (int i = 0; i < 20000; ++i) nested += ":parent(";
  nested += "logo" + std::string(20000, ')');
  ExpectCases(doc, {{chain + "|x", {3, 4, 5, 6, 7}}, {nested, {}}, {std::string(1 << 20, 'a'), {}}});
}

// R's parent is the layer group 100, which owns no art and so cannot be found, yet its key must
// survive inside the evaluation. Without it !:parent(r) would drop nothing and x~r could not tell
// that S and R share a parent.
TEST_F(TagSearchNestedDocument, LayerGroupKeysReachOperatorsButNeverTheResult) {
  const tokenSet parents = doc.Evaluate(":parent(logo)");
  EXPECT_EQ(parents.ids, (ArtKeySet{1, 2, 100, 200}));
  EXPECT_EQ(doc.Index().Owner(100), kNoNode);
  // "!" drops everything inside the layer group; siblings of top-level art share it.
  ExpectCases(doc, {{"!:parent(r)", {7}}, {"x~r", {6}}});
}

// These fail at different stages, and Find gives an empty list for each. "logo x" leaves two
// values after evaluation, "(logo)>x" and "logo|" break the syntax rules, and the last two are not
// valid UTF-8: a stray byte and a cut-off sequence.
TEST_F(TagSearchNestedDocument, MalformedSearchesFindNothing) {
  for (const char* search : {"logo x", "logo,x", "(logo)>x", "logo|", "\xFFlogo", "logo\xC3"}) {
    SCOPED_TRACE(search);
    EXPECT_EQ(doc.Find(search), Keys{});
  }
}

// Find cannot tell an invalid search from one without matches, so the flag is checked on the value
// itself. An unknown tag is an ordinary empty set.
TEST_F(TagSearchNestedDocument, InvalidValuesMakeTheWholeSearchEmpty) {
  EXPECT_FALSE(doc.Evaluate("logo x").valid);  // two values left
  EXPECT_TRUE(doc.Evaluate("nosuchtag").valid);
}

// Only operands carry their text: a computed value printing its sub-expression made long searches
// cost the square of their length.
TEST_F(TagSearchNestedDocument, OnlyOperandsCarryText) {
  EXPECT_EQ(doc.Evaluate("logo").text, U"logo");
  // The tags a, b and c occur nowhere in the document, so these cases also show that a computed
  // value without matches stays valid.
  for (const char* search : {"!a&:parent(b)|^c", ":nthChild(a, 2n + 1)", "frame>logo", "x$"}) {
    SCOPED_TRACE(search);
    const tokenSet value = doc.Evaluate(search);
    EXPECT_TRUE(value.valid);
    EXPECT_EQ(value.text, U"");
  }
}

// K (10, k) holds C1..C5 (11..15, c); C2 and C3 are also s. Layer 300 ends with C6 (16, c).
class TagSearchPositionDocument : public ::testing::Test {
 protected:
  // C6 lies beside K, not in it, so counting by parent and counting over the whole document give
  // different answers.
  TagSearchPositionDocument() {
    const NodeId layer = doc.Layer(300);
    const NodeId k = doc.Group(layer, 10, {"k"});
    doc.Path(k, 11, {"c"});
    doc.Path(k, 12, {"c", "s"});
    doc.Path(k, 13, {"c", "s"});
    doc.Path(k, 14, {"c"});
    doc.Path(k, 15, {"c"});
    doc.Path(layer, 16, {"c"});
  }
  TagSearchTestDocument doc;
};

// A formula an+b is followed from n = 0 upwards: 2n+1 gives positions 1, 3 and 5. Position 0 is
// passed over, so 2N still finds 2 and 4, but a negative start such as 2n-1 finds nothing. An
// unreadable formula empties only its own value, which is why k|:nthChild(k, odd) keeps K. With
// the step 2147483647 the second position exceeds 32 bits and must not wrap round to a child.
TEST_F(TagSearchPositionDocument, NthChildEnumeratesPositions) {
  ExpectCases(doc, {
                       {":nthChild(k, n)", {11, 12, 13, 14, 15}},
                       {":nthChild(k, 0)", {}},
                       {":nthChild(k, 3)", {13}},
                       {":nthChild(k, 6)", {}},
                       {":nthChild(k, 2n+1)", {11, 13, 15}},
                       {":nthChild(k, 2N)", {12, 14}},
                       {":nthChild(k, -1n+3)", {11, 12, 13}},
                       {":nthChild(k, -n+3)", {13}},  // a lone sign reads 0
                       {":nthChild(k, -1n+10)", {}},  // starts past the last child
                       {":nthChild(k, 2n-1)", {}},
                       {":nthChild(k, odd)", {}},
                       {"k|:nthChild(k, odd)", {10}},
                       {":nthChild(k, 2147483647n+1)", {11}},
                   });
}

// Positions count only the members of the set under one parent: C2 is K's second child but its
// first s. Counting down from 10 passes the missing positions and goes on to 5, 4, 3, 2, 1 under K
// and to 1 under the layer. A negative start, as in n-1, still finds nothing.
TEST_F(TagSearchPositionDocument, OfTypeCountsSiblingsInTheSet) {
  ExpectCases(doc, {
                       {":firstOfType(s)", {12}},
                       {":lastOfType(s)", {13}},
                       {":nthOfType(s, 1)", {12}},
                       {":nthOfType(c, 2n)", {12, 14}},
                       {":nthOfType(c, -1n+10)", {11, 12, 13, 14, 15, 16}},  // unlike :nthChild
                       {":nthOfType(c, n-1)", {}},
                       {":firstOfType(c)", {11, 16}},  // C6 is first among the layer's children
                       {":lastOfType(c)", {15, 16}},
                   });
}

// The set is numbered as one sequence whatever the parents, so C1 to C6 have positions 1 to 6 and
// 2n+1 picks 1, 3 and 5.
TEST_F(TagSearchPositionDocument, GlobalFunctionsCountInDocumentOrder) {
  ExpectCases(doc, {
                       {":globalFirstOfType(c)", {11}},
                       {":globalLastOfType(c)", {16}},
                       {":globalNthOfType(c, 2n+1)", {11, 13, 15}},
                       {":globalNthOfType(c, -1n+2)", {11, 12}},
                       {":globalFirstOfType(k)", {10}},
                       {":globalLastOfType(k)", {10}},
                       {":globalFirstOfType(nosuchtag)", {}},
                   });
}

// A function of two arguments takes the two latest values, wherever the brackets stand. In
// k|:nthChild(1) it uses up the k meant for |, which is then left with a single value and keeps
// it, giving C1 without K.
TEST_F(TagSearchPositionDocument, BinaryFunctionsTakeTheTwoTopValues) {
  ExpectCases(doc, {
                       {":nthChild(k)", {10}},    // one value: the function is dropped
                       {"k|:nthChild(1)", {11}},  // k and "1" are its arguments
                       {"k|:nthChild(k, 1)|s", {10, 11, 12, 13}},
                   });
}

// Keys are signed, so -5 comes before 3 although it was added between 7 and 3.
TEST(TagSearchEvaluation, ResultsAreInAscendingKeyOrder) {
  TagSearchTestDocument doc;
  const NodeId layer = doc.Layer(1000);
  doc.Path(layer, 7, {"t"});
  doc.Path(layer, -5, {"t"});
  doc.Path(layer, 3, {"t"});
  EXPECT_EQ(doc.Find("t"), (Keys{-5, 3, 7}));
}

// Objects that share the missing key must not be taken for one object. They are left out of every
// result, even of !dup, but their children keep their own keys: 21 is still found inside the
// keyless group.
TEST(TagSearchEvaluation, ObjectsWithoutUuidAreNeverFound) {
  TagSearchTestDocument doc;
  const NodeId layer = doc.Layer(1000);
  const NodeId keyless = doc.Group(layer, kNoArtKey, {"dup"});
  doc.Path(keyless, 21, {"inside"});
  doc.Path(layer, kNoArtKey, {"dup"});
  doc.Path(layer, 22, {"other"});
  ExpectCases(doc, {
                       {"dup", {}},
                       {":parent(inside)", {}},
                       {":ancestors(inside)", {}},
                       {"!dup", {21, 22}},
                       {"inside~other", {}},
                   });
}

// The tag b leads to key 50, and the key leads to its first owner, which itself has only the tag
// a. Handles are compared here because both objects would give the same key.
TEST(TagSearchEvaluation, SharedKeyBelongsToTheFirstListedObject) {
  TagSearchTestDocument doc;
  const NodeId layer = doc.Layer(1000);
  const NodeId first = doc.Path(layer, 50, {"a"});
  doc.Path(layer, 50, {"b"});
  const std::optional<Tokens> tokens = ReadTagSearch("b");
  EXPECT_EQ(EvaluateTagSearch(*tokens, doc.Index(), doc.Tags()), std::vector<AIArtHandle>{doc.Handle(first)});
}

// Large documents sort their keys another way than small ones: the same order and owners.
TEST(TagSearchEvaluation, LargeDocumentsKeepKeyOrderAndFirstOwners) {
  TagSearchTestDocument doc;
  const NodeId layer = doc.Layer(1);
  // An independent model of the expected result: the map sorts the keys as signed numbers and
  // holds the first node seen for each.
  std::map<ArtKey, NodeId> firstOwner;
  uint32_t spread = 12345;
  ArtKey key = kNoArtKey;
  for (int object = 0; object < 1000; ++object) {
    // A fixed seed and unsigned wrap-around give the same scattered keys on every run.
    spread = spread * 1103515245u + 12345u;
    // Every fifth object repeats the key of the one before it.
    if (object % 5 != 4) key = ArtKey(spread | 1u);
    const NodeId node = doc.Path(layer, key, {"t"});
    // An existing entry is left alone, so object 4, which repeats the key of object 3, does not
    // replace it as the owner.
    firstOwner.try_emplace(key, node);
  }
  Keys ascending;
  for (const auto& [key, owner] : firstOwner) {
    ascending.push_back(key);
    EXPECT_EQ(doc.Index().Owner(key), owner);
  }
  // Makes sure that negative keys occur at all; a sort by unsigned bits would place them last and
  // fail the next check.
  EXPECT_LT(ascending.front(), 0);
  EXPECT_EQ(doc.Find("t"), ascending);
}

// Reading the source after the move is intended: the standard leaves a moved-from string or vector
// unspecified, while this type promises empty contents and an unchanged flag. The ids are given as
// 3, 1 and come back sorted.
TEST(TagSearchValues, MoveEmptiesTheSourceAndKeepsValidity) {
  tokenSet source(U"a", true, {3, 1});
  const tokenSet copy = source;
  EXPECT_EQ(copy.text, U"a");
  EXPECT_EQ(copy.ids, (ArtKeySet{1, 3}));
  tokenSet target = std::move(source);
  EXPECT_EQ(target.ids, (ArtKeySet{1, 3}));
  EXPECT_TRUE(source.text.empty());
  EXPECT_TRUE(source.ids.empty());
  EXPECT_TRUE(source.valid);
}

}  // namespace
