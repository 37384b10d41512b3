/*
 * Edits text stories through ATE ranges and checks the outcome on two sides: the live ranges, and
 * the JSON that the document saves. Each test opens a small document, takes ranges over its story
 * and removes, inserts or walks text through them. Ranges on one story depend on each other, since
 * an edit through one moves the ends of the others. The order of edits within a test therefore
 * matters, as later offsets count from the text left by earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/TextRanges.h"
#include "plugin_document_fixture.h"

namespace {

class TextRangeEdits : public PluginDocumentTest {
 protected:
  // A text frame "t" with the text and the native-format paragraph list.
  static ATE::ITextRange Story(const std::string& text, const std::string& paragraphs = "[]") {
    // dump() quotes and escapes the text, so a return in it becomes valid JSON; the paragraph list
    // is JSON already and goes in as it stands.
    Open(R"([{"art": [{"type": "text", "name": "t", "text": )" + nlohmann::json(text).dump() +
         R"(, "frame": [0, 0], "paragraphs": )" + paragraphs + "}]}]");
    ATE::ITextRange range;
    int key = 0;
    EXPECT_TRUE(ArtToTextRange(Named("t"), range, key));
    return range;
  }
  static std::u16string Units(const ATE::ITextRange& range) {
    std::u16string units(size_t(range.GetSize()), u'\0');
    // The buffer is cut to the count GetContents returns, so a short read shows up as a shorter
    // string and not as trailing zeros.
    units.resize(size_t(range.GetContents(units.data(), int32_t(units.size()))));
    return units;
  }
  // Saves afresh on each call, so it must be called again after an edit to see its effect.
  static nlohmann::json SavedStory() { return nlohmann::json::parse(Saved())["layers"][0]["art"][0]; }
  static ATE::ITextRange Span(const ATE::ITextRange& story, int32_t start, int32_t end) {
    // SetRange acts on a clone, so the caller's range keeps its own span.
    ATE::ITextRange span = story.Clone();
    span.SetRange(start, end);
    return span;
  }
};

TEST_F(TextRangeEdits, EditsKeepParagraphFeaturesInStepAndUndo) {
  const ATE::ITextRange story = Story("p0\rp1\rp2", R"([{"composer": 1}, {"composer": 2}, {"direction": 1}])");
  // Joining paragraphs keeps the first one's features.
  ExpectUndoAndRedo([&] { Span(story, 2, 5).Remove(); });
  // Removing 2 to 5 takes out "\rp1". The return that ended p1 now ends p0, and the features with
  // composer 2 are gone.
  EXPECT_EQ(SavedStory()["text"], "p0\rp2");
  EXPECT_EQ(SavedStory()["paragraphs"], nlohmann::json::parse(R"([{"composer": 1}, {"direction": 1}])"));
  // Paragraphs that inserted text starts take the features of the paragraph it went into.
  ExpectUndoAndRedo([&] { Span(story, 0, 1).InsertAfter(ai::UnicodeString("x\ry")); });
  EXPECT_EQ(SavedStory()["text"], "px\ry0\rp2");
  EXPECT_EQ(SavedStory()["paragraphs"],
            nlohmann::json::parse(R"([{"composer": 1}, {"composer": 1}, {"direction": 1}])"));
}

TEST_F(TextRangeEdits, ACopiedRangeBringsItsCharacterRunsAndParagraphs) {
  Open(R"([{"art": [
    {"type": "text", "name": "source", "text": "ab\rcd", "frame": [0, 0],
     "paragraphs": [{"composer": 1}, {"justification": 2, "style": "Body"}],
     "characters": [{"length": 1, "size": 20}, {"length": 4}]},
    {"type": "text", "name": "target", "text": "xy", "frame": [0, 0],
     "paragraphs": [{"direction": 1}], "characters": [{"length": 2, "strokeWidth": 3}]}
  ]}])",
       R"(, "paragraphStyles": [{"name": "Body"}])");
  ATE::ITextRange source;
  ATE::ITextRange target;
  int key = 0;
  ASSERT_TRUE(ArtToTextRange(Named("source"), source, key));
  ASSERT_TRUE(ArtToTextRange(Named("target"), target, key));
  // Art 0 is the source frame and art 1 the target, in the order the document lists them.
  const auto saved = [](int index) { return nlohmann::json::parse(Saved())["layers"][0]["art"][index]; };

  // Landing inside a paragraph keeps that paragraph's features; the ones it begins come along.
  ExpectUndoAndRedo([&] { Span(target, 1, 1).InsertAfter(source); });
  EXPECT_EQ(saved(1)["text"], "xab\rcdy");
  EXPECT_EQ(saved(1)["paragraphs"],
            nlohmann::json::parse(R"([{"direction": 1}, {"justification": 2, "style": "Body"}])"));
  // The insertion splits the target's run of two around the source's runs: 1 + 1 + 4 + 1 covers
  // the seven characters, and the stroke width stays on "x" and "y" alone.
  EXPECT_EQ(saved(1)["characters"],
            nlohmann::json::parse(R"([{"length": 1, "strokeWidth": 3}, {"length": 1, "size": 20},
                                                              {"length": 4}, {"length": 1, "strokeWidth": 3}])"));
  EXPECT_EQ(Units(target), u"xab\rcdy");

  // Into an empty story, and a story copied into itself: the first paragraph comes along too.
  Span(target, 0, 8).Remove();
  // Characters 3 to 5 of the source are "cd", its whole second paragraph. With no text left in the
  // target, the paragraph's own features replace the target's direction.
  Span(target, 0, 0).InsertAfter(Span(source, 3, 5));
  EXPECT_EQ(saved(1)["text"], "cd");
  EXPECT_EQ(saved(1)["paragraphs"], nlohmann::json::parse(R"([{"justification": 2, "style": "Body"}])"));
  EXPECT_EQ(saved(1)["characters"], nlohmann::json::parse(R"([{"length": 2}])"));
  source.InsertAfter(source);
  // The source range ended where the copy went in, so it has grown from 5 to 10 characters and
  // reads both copies. "cd" and the second "ab" share a paragraph, which makes three in all.
  EXPECT_EQ(Units(source), u"ab\rcdab\rcd");
  EXPECT_EQ(saved(0)["paragraphs"].size(), 3u);
}

TEST_F(TextRangeEdits, RangesMoveWithTheText) {
  const ATE::ITextRange story = Story("abcdef");
  const ATE::ITextRange before = Span(story, 0, 2);
  const ATE::ITextRange inside = Span(story, 2, 4);
  const ATE::ITextRange after = Span(story, 4, 6);
  // Removing 1 to 5 pulls every position inside the gap back to 1 and moves those after it down by
  // four. The range from 4 to 6 thus becomes 1 to 2.
  ATE::ITextRange edited = Span(story, 1, 5);
  edited.Remove();
  EXPECT_EQ(Units(story), u"af");
  // Compares positions as well as text, because an empty range reads the same wherever it stands.
  const auto span = [](const ATE::ITextRange& range) { return std::vector<int32_t>{range.GetStart(), range.GetEnd()}; };
  EXPECT_EQ(span(edited), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(span(before), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(span(inside), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(span(after), (std::vector<int32_t>{1, 2}));
  edited.InsertAfter(ai::UnicodeString("XYZ"));
  EXPECT_EQ(Units(story), u"aXYZf");
  // Every range end at the insertion grows over the new text; a start there stays before it.
  EXPECT_EQ(Units(edited), u"XYZ");
  EXPECT_EQ(Units(before), u"aXYZ");
  EXPECT_EQ(Units(after), u"XYZf");
  Span(story, 5, 5).InsertAfter(ai::UnicodeString("!"));
  EXPECT_EQ(Units(story), u"aXYZf!");  // the whole story grows at its end

  ATE::ITextRange range = story.Clone();
  // Reversed ends throw, while ends outside the story are accepted and pulled in, here to 0 and 6.
  EXPECT_THROW(range.SetRange(2, 1), ATE::Exception);
  range.SetRange(-1, 7);  // clamped to the story
  EXPECT_EQ(Units(range), u"aXYZf!");
}

TEST_F(TextRangeEdits, ParagraphWalkCoversTheParagraphsARangeTouches) {
  // The returns stand at 1, 4 and 5, and each belongs to the paragraph it ends. The one at 5 is a
  // paragraph of its own.
  const ATE::ITextRange story = Story("a\rbb\r\rc");
  const auto walk = [&](int32_t start, int32_t end) {
    std::vector<std::u16string> paragraphs;
    // Items are whole paragraphs, not cut to the range: 3 to 5 starts at the second "b" and still
    // yields "bb\r".
    for (ATE::IParagraphsIterator it = Span(story, start, end).GetParagraphsIterator(); it.IsNotDone(); it.Next())
      paragraphs.push_back(Units(it.Item()));
    return paragraphs;
  };
  EXPECT_EQ(walk(0, 7), (std::vector<std::u16string>{u"a\r", u"bb\r", u"\r", u"c"}));
  EXPECT_EQ(walk(3, 5), (std::vector<std::u16string>{u"bb\r"}));  // a range ending on a return
  EXPECT_EQ(walk(3, 6), (std::vector<std::u16string>{u"bb\r", u"\r"}));
  EXPECT_EQ(walk(7, 7), (std::vector<std::u16string>{u"c"}));  // an empty range: its paragraph
  EXPECT_EQ(walk(1, 1), (std::vector<std::u16string>{u"a\r"}));

  ATE::IParagraphsIterator it = story.GetParagraphsIterator();
  // Four steps pass the four paragraphs and leave the iterator just beyond the last, where Item
  // has nothing to return and throws.
  for (int i = 0; i < 4; ++i) it.Next();
  EXPECT_FALSE(it.IsNotDone());
  EXPECT_THROW(it.Item(), ATE::Exception);
  it.Next();  // stays done
  EXPECT_FALSE(it.IsNotDone());
}

}  // namespace
