/*
 * Checks how tags are kept on art as host entries, each named by a checksum of the tag's text and
 * holding that text as its value. Tags go in through WriteTags, SetTags or the series helper and
 * are read back with ReadTags, while EntryNames looks at the raw entries beneath, including those
 * that are not the plug-in's own.
 */
#include <string>

#include "AITag.h"
#include "art/TagNames.h"
#include "tag_host_fixture.h"

namespace {

// The names of every entry on the object, own or not, in the host's order.
std::vector<std::string> EntryNames(AIArtHandle art) {
  int32_t count = 0;
  sAITag->CountTags(art, &count);
  std::vector<std::string> names;
  for (int32_t i = 0; i < count; ++i) {
    const char* name = nullptr;
    sAITag->GetNthTagName(art, i, &name);
    names.push_back(name);
  }
  return names;
}

TEST_F(TagHostTest, WriteTagsStoresNormalFormsUnderTheirEntryNames) {
  // "a  b" and "a+b" both normalise to "a_b" and so share one entry name, which leaves two entries
  // for three texts.
  AIArtHandle art = Path(LayerGroup(), {"Red Box", "a  b", "a+b"});
  EXPECT_EQ(ReadTags(art), (TagSet{"a_b", "red_box"}));
  const char* value = nullptr;
  ASSERT_EQ(sAITag->GetTag(art, TagName("red_box").c_str(), "string", &value), kNoErr);
  EXPECT_STREQ(value, "red_box");
  EXPECT_EQ(EntryNames(art).size(), 2u);
}

TEST_F(TagHostTest, OnlyWriteTagsKeepsTheEmptyText) {
  AIArtHandle written = Path(LayerGroup(), {""});
  AIArtHandle set = Path(LayerGroup());
  // SetTags drops the empty text, while WriteTags above stores it under the entry name that
  // TagName("") gives.
  SetTags({set}, {"", "x"}, false);
  EXPECT_EQ(EntryNames(written), std::vector<std::string>{"_t_tag_80000000"});
  EXPECT_EQ(ReadTags(set), TagSet{"x"});
}

TEST_F(TagHostTest, ForeignEntriesSurviveEveryRemoval) {
  AIArtHandle art = Path(LayerGroup(), {"foo", "bar"});
  sAITag->SetTag(art, "other_plugin", "string", "kept");
  // Seven hex digits follow the prefix where an own entry has eight, so this name counts as
  // foreign despite its look.
  sAITag->SetTag(art, "_t_tag_ca65985", "string", "kept too");

  RemoveListedTags(art, {"Foo"});
  EXPECT_EQ(ReadTags(art), (TagSet{"bar", "foo"}));  // texts are taken as stored
  RemoveListedTags(art, {"foo"});
  EXPECT_EQ(ReadTags(art), TagSet{"bar"});
  // True replaces the tags already there: "bar" goes, and "New" is stored normalised.
  SetTags({art}, {"New"}, true);
  EXPECT_EQ(ReadTags(art), TagSet{"new"});
  RemoveAllTags(art);
  EXPECT_EQ(EntryNames(art), (std::vector<std::string>{"other_plugin", "_t_tag_ca65985"}));
}

TEST_F(TagHostTest, ListFormsReadAndRemoveOnEveryObject) {
  AIArtHandle group = Group(LayerGroup(), {"g"});
  AIArtHandle inner = Path(group, {"p", "q"});
  Path(group, {"r"});
  // The group's own "g" is not among its nested tags. An object without children, or a null
  // handle, gives an empty set.
  EXPECT_EQ(GetNestedTags(group), (TagSet{"p", "q", "r"}));
  EXPECT_EQ(GetNestedTags(inner), TagSet{});
  EXPECT_EQ(GetNestedTags(nullptr), TagSet{});
  ArtList both{group, inner};
  EXPECT_EQ(ReadTags(both), (TagSet{"g", "p", "q"}));
  RemoveTagsFrom(both, {"q", "g"}, false);
  EXPECT_EQ(ReadTags(both), TagSet{"p"});
  // With true every tag is removed, whatever the list says; here it is empty.
  RemoveTagsFrom(both, {}, true);
  EXPECT_EQ(ReadTags(both), TagSet{});
}

TEST_F(TagHostTest, SeriesTagsFollowDocumentOrder) {
  AIArtHandle first = Path(LayerGroup());
  AIArtHandle second = Path(LayerGroup());
  AIArtHandle third = Path(LayerGroup());
  // The list runs backwards and names `third` twice. Numbers are given in document order and a
  // repeated object uses up only one, so `third` gets 3 and keeps a single tag.
  AddSeriesTagToArt({third, second, first, third}, "row", 1);
  EXPECT_EQ(ReadTags(first), TagSet{"row1"});
  EXPECT_EQ(ReadTags(second), TagSet{"row2"});
  EXPECT_EQ(ReadTags(third), TagSet{"row3"});
}

TEST_F(TagHostTest, TaggedArtHoldsAllOrAnyOfTheTagsInDocumentOrder) {
  AIArtHandle group = Group(LayerGroup(), {"a"});
  AIArtHandle both = Path(group, {"a", "b"});
  AIArtHandle onlyB = Path(LayerGroup(), {"b"});
  Path(LayerGroup(), {"c"});
  const struct {
    std::vector<std::string> tags;
    bool all;
    ArtList expected;
  } cases[] = {
      {{"a", "b"}, true, {both}},
      {{"a", "b"}, false, {group, both, onlyB}},
      {{"A"}, false, {}},  // texts are taken as given, not normalised
      {{"x"}, false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetTaggedArt(c.tags, c.all), c.expected) << c.tags.front() << " all " << c.all;
  }
}

}  // namespace
