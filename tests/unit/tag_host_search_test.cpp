/*
 * Runs tag searches over a fixed tree and compares the art found, in both walks and through the
 * neighbouring entry points for UUIDs, checks and prebuilt indexes. A search text is read into
 * tokens by ReadTagSearch, and these are evaluated against an art index and a tag index that
 * MakeArtIndex fills together. Layer groups take part in the evaluation but are dropped from the
 * art returned.
 */
#include <algorithm>
#include <vector>

#include "AITag.h"
#include "art/ArtKeys.h"
#include "art/TagNames.h"
#include "tag_host_fixture.h"
#include "tags/TagSearch.h"
#include "tags/TagSearchEvaluation.h"

namespace {

using Arts = std::vector<AIArtHandle>;

// Searches return art in ascending key order, not document order, so expected lists of more than
// one object are sorted the same way.
Arts ByKey(Arts arts) {
  std::sort(arts.begin(), arts.end(), [](AIArtHandle l, AIArtHandle r) { return ArtCRC(l) < ArtCRC(r); });
  return arts;
}

// Layer 1: frame { logo, frame { logo } }, logo; sublayer S { x }. Layer 2: logo.
class TagHostSearch : public TagHostTest {
 protected:
  void SetUp() override {
    TagHostTest::SetUp();
    sAILayer->GetFirstLayer(&layer1);
    frame = Group(LayerGroup(layer1), {"frame"});
    innerLogo = Path(frame, {"logo"});
    innerFrame = Group(frame, {"frame"});
    // WriteTags stores this as "logo", so searches for that tag find it too.
    deepLogo = Path(innerFrame, {"Logo"});
    looseLogo = Path(LayerGroup(layer1), {"logo"});
    sublayer = NewLayer(layer1);
    x = Path(LayerGroup(sublayer), {"x"});
    layer2 = NewLayer();
    otherLogo = Path(LayerGroup(layer2), {"logo"});
  }

  AILayerHandle layer1 = nullptr, sublayer = nullptr, layer2 = nullptr;
  AIArtHandle frame = nullptr, innerLogo = nullptr, innerFrame = nullptr, deepLogo = nullptr;
  AIArtHandle looseLogo = nullptr, x = nullptr, otherLogo = nullptr;
};

TEST_F(TagHostSearch, FindsTheSameArtInBothWalks) {
  for (uint8_t live : {0, 1}) {
    SCOPED_TRACE(int(live));
    gUseLiveArtTraversal = live;
    EXPECT_EQ(SearchTaggedArt("LOGO"), ByKey({innerLogo, deepLogo, looseLogo, otherLogo}));
    EXPECT_EQ(SearchTaggedArt("frame>logo"), ByKey({innerLogo, deepLogo}));
    // The mirror of the search above: the same pairs match, but the containing side is returned.
    EXPECT_EQ(SearchTaggedArt("frame<logo"), ByKey({frame, innerFrame}));
    // Negation also leaves out what lies inside a match: `innerLogo` and `deepLogo` carry no frame
    // tag, yet they go because they are within `frame`.
    EXPECT_EQ(SearchTaggedArt("!frame&logo"), ByKey({looseLogo, otherLogo}));
    EXPECT_EQ(SearchTaggedArt(":parent(logo)"), ByKey({frame, innerFrame}));  // layer groups dropped
    // `innerLogo` is followed by `innerFrame`, `looseLogo` by the sublayer's group, and the other
    // two logos by nothing.
    EXPECT_EQ(SearchTaggedArt(":siblingAfter(logo)"), ByKey({innerFrame}));   // the sublayer's group is dropped
    EXPECT_EQ(SearchTaggedArt(":globalLastOfType(logo)"), Arts{otherLogo});
    EXPECT_EQ(SearchTaggedArt(":leaves(frame)"), ByKey({innerLogo, deepLogo}));
    EXPECT_EQ(SearchTaggedArt("x~logo"), Arts{});  // a sublayer's content is not its parent layer's
  }
}

TEST_F(TagHostSearch, LayerGroupKeysReachTheEvaluation) {
  ArtIndex artIndex;
  TagIndex tagIndex;
  MakeArtIndex(artIndex, tagIndex);
  const tokenSet parents = Shunting(*ReadTagSearch(":parent(x)"), artIndex, tagIndex);
  // The parent of `x` is a layer group, which a finished search would drop. Its key must survive
  // until here, or the negation below would have nothing to exclude and would return `x` as well.
  EXPECT_EQ(parents.ids, ArtKeySet{ArtCRC(LayerGroup(sublayer))});
  EXPECT_EQ(SearchTaggedArt("!:parent(x)"), ByKey({frame, innerLogo, innerFrame, deepLogo, looseLogo, otherLogo}));
}

TEST_F(TagHostSearch, TextsThatNameNothingLeaveTheCallersListAlone) {
  const Arts untouched{frame};
  // No text, blanks only, an operator lacking its right side, and malformed UTF-8 all count as
  // unreadable: the call returns false and the list stays as it was. A readable text that matches
  // nothing returns true and empties the list.
  for (const char* text : {"", "   ", "logo|", "logo\xFF"}) {
    SCOPED_TRACE(text);
    Arts arts = untouched;
    EXPECT_FALSE(SearchTaggedArt(text, arts));
    EXPECT_EQ(arts, untouched);
    EXPECT_EQ(SearchTaggedArt(text), Arts{});
  }
  Arts arts = untouched;
  EXPECT_TRUE(SearchTaggedArt("nosuchtag", arts));
  EXPECT_EQ(arts, Arts{});
}

TEST_F(TagHostSearch, StoredValuesThatAreNotUtf8AreSkipped) {
  // Set straight through the host, because NormalizeTagName throws on such bytes. The value must
  // not stop the search from finding `x` by its sound tag.
  sAITag->SetTag(x, TagName("broken").c_str(), "string", "bro\xFFken");
  EXPECT_EQ(SearchTaggedArt("x|^bro"), Arts{x});
}

TEST_F(TagHostSearch, SearchSeesTagsWrittenMomentsBefore) {
  AIArtHandle art = x;
  WriteTags(art, {"fresh"});
  EXPECT_EQ(SearchTaggedArt("fresh"), Arts{x});
}

// The UUIDs read while indexing answer for the art found, and checking many searches at once
// answers as each search alone.
TEST_F(TagHostSearch, UUIDsAndChecksAnswerAsTheSearchesAlone) {
  sAITag->SetTag(x, TagName("broken").c_str(), "string", "bro\xFFken");
  sAITag->SetTag(otherLogo, TagName("broken").c_str(), "string", "bro\xFFken");
  // The list mixes texts that find art, texts that cannot be read, and "nosuchtag", which is
  // readable but finds nothing, so `readable` and `finds` have to be told apart.
  const std::vector<std::string> searches = {"logo", "frame>logo", "", "logo|", "nosuchtag", "x|^bro", "!logo"};
  const std::vector<TagSearchCheck> checks = CheckTagSearches(searches);
  ASSERT_EQ(checks.size(), searches.size());
  for (size_t i = 0; i < searches.size(); ++i) {
    SCOPED_TRACE(searches[i]);
    Arts arts;
    std::vector<std::string> uuids{"untouched"};
    const bool readable = SearchTaggedArt(searches[i], arts);
    EXPECT_EQ(SearchTaggedUUIDs(searches[i], uuids), readable);
    EXPECT_EQ(checks[i].readable, readable);
    EXPECT_EQ(checks[i].finds, !arts.empty());
    if (!readable) continue;
    std::vector<std::string> expected;
    // UUIDs must come in the same order as the art, one for each object.
    for (AIArtHandle art : arts) expected.push_back(ArtUUID(art));
    EXPECT_EQ(uuids, expected);
  }
}

// Searches of tags, "&", "|", "^" and "$" alone are answered from an index without the tree:
// they must find what the whole index finds.
TEST_F(TagHostSearch, SearchesThatReadNoTreeFindAsTheWholeIndex) {
  // Negation needs the tree because it excludes the content of its matches. A function name that
  // is not known still reads as a search, and needs no tree.
  const struct {
    const char* text;
    bool readsTree;
  } cases[] = {
      {"logo", false},           {"frame|x&logo", false},     {"^lo|x$", false},
      {"(logo&frame)|x", false}, {":unknown(logo)", false},   {"!logo", true},
      {"frame>logo", true},      {"frame<logo", true},        {"x~logo", true},
      {":parent(logo)", true},   {":nthChild(logo,1)", true}, {":globalFirstOfType(logo)", true},
  };
  ArtIndex artIndex;
  TagIndex tagIndex;
  // Built once in full, these indexes give the reference answer for both kinds of search.
  MakeArtIndex(artIndex, tagIndex);
  for (const auto& [text, readsTree] : cases) {
    SCOPED_TRACE(text);
    const std::optional<Tokens> tokens = ReadTagSearch(text);
    ASSERT_TRUE(tokens);
    EXPECT_EQ(ReadsArtTree(*tokens), readsTree);
    EXPECT_EQ(SearchTaggedArt(text), EvaluateTagSearch(*tokens, artIndex, tagIndex));
  }
}

TEST_F(TagHostSearch, FilterByLayerKeepsListOrder) {
  // The null handle is skipped. `x` belongs to the sublayer and not to `layer1`, while `innerLogo`
  // counts for `layer1` although it sits inside a group.
  const Arts all{otherLogo, nullptr, looseLogo, x, innerLogo};
  EXPECT_EQ(FilterByLayer(all, layer1), (Arts{looseLogo, innerLogo}));
  EXPECT_EQ(FilterByLayer(all, sublayer), Arts{x});
  EXPECT_EQ(FilterByLayer(all, nullptr), Arts{});
}

}  // namespace
