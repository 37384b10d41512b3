/*
 * Checks the finders that turn a search text into an ATE text range, on documents of named text
 * frames built from JSON. Frames opens such a document; a test then looks the art up with Named,
 * runs a finder and reads the result back through Units or its UTF-16 offsets. Depending on the
 * mode, a search goes through the story's own text or through the placeholders of a template
 * stored in the art's dictionary. The list finder also reports through an error text, which stays
 * empty when there is simply no match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/TextRanges.h"
#include "art/UnicodeText.h"
#include "plugin_document_fixture.h"
#include "text/TextRangeFinders.h"
#include "text/TextTemplate.h"

namespace {

class TextRangeFinders : public PluginDocumentTest {
 protected:
  static std::string Units(const ATE::ITextRange& range) {
    std::u32string text;
    EXPECT_TRUE(TextRangeToUnicode(range, text));
    return ToUtf8(text);
  }
  // Text frames named t0, t1, ... holding the texts, before a path.
  static void Frames(const std::vector<std::string>& texts, const std::string& dictionary = "{}") {
    std::string art;
    // The text goes through the JSON library's dump, so quotes and returns in it arrive escaped.
    // Each entry ends in a comma, and the path that Open adds after the loop keeps the list valid
    // JSON even without texts.
    for (size_t i = 0; i < texts.size(); ++i)
      art += R"({"type": "text", "name": "t)" + std::to_string(i) + R"(", "text": )" + nlohmann::json(texts[i]).dump() +
             R"(, "frame": [0, 0], "dictionary": )" + dictionary + "},";
    Open(R"([{"art": [)" + art + R"({"type": "path", "name": "p", "rect": [0, 1, 1, 0]}]}])");
  }
};

TEST_F(TextRangeFinders, FindTextRangeTakesTheFirstExactOccurrence) {
  Frames({"x ab", "\U0001F600Ab ab"});
  ATE::ITextRange range;
  EXPECT_FALSE(FindTextRange("", "", range));
  EXPECT_FALSE(FindTextRange("", "aB", range));
  // Both frames hold "ab", so it is the first argument alone that makes this search fail.
  EXPECT_FALSE(FindTextRange("nosuchtag", "ab", range));
  ASSERT_TRUE(FindTextRange("", "ab", range));
  EXPECT_EQ(TextRangeToFirstFrame(range), Named("t0"));
  // "x" and the space come first, so the match starts at 2. The other frame holds "ab" too, at
  // offset 5, but the earlier frame wins.
  EXPECT_EQ(range.GetStart(), 2);
  // The second story: positions after a character outside the BMP count two UTF-16 units for it.
  ASSERT_TRUE(FindTextRange("", "Ab", range));
  EXPECT_EQ(TextRangeToFirstFrame(range), Named("t1"));
  EXPECT_EQ(Units(range), "Ab");
  EXPECT_EQ(range.GetStart(), 2);
  EXPECT_EQ(range.GetEnd(), 4);
}

TEST_F(TextRangeFinders, TheParagraphInWhichTheMatchEnds) {
  // Three paragraphs: "a\r", "b {{x}} c\r" and "d". A match on "c" ends in the second, while one
  // on "c\r" ends where the third begins and so gives "d". With the flag "n" the search is an
  // expression whose $ matches at the end of the story and not before a return, so "d$" is found
  // and "\s[a-c]$" is not.
  Frames({"a\rb {{x}} c\rd"});
  const AIArtHandle art = Named("t0");
  const struct {
    const char32_t* search;
    const char* flags;
    uint64_t mode;
    const char* paragraph;  // "" for none
  } cases[] = {
      {U"c", "", 0, "b {{x}} c\r"}, {U"c\r", "", 0, "d"},  // a match that ends in a return
      {U"\\s[a-c]$", "n", 0, ""},   {U"d$", "n", 0, "d"}, {U"z", "", 0, ""}, {U"x", "", 1, ""},  // no stored template
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.search));
    ATE::ITextRange range;
    EXPECT_EQ(FindTextRangeWithTemplate2(art, c.search, c.flags, c.mode, range), *c.paragraph != '\0');
    if (*c.paragraph != '\0') {
      EXPECT_EQ(Units(range), c.paragraph);
    }
  }
  ATE::ITextRange range;
  EXPECT_FALSE(FindTextRangeWithTemplate2(Named("p"), U"a", "", 0, range));
  EXPECT_FALSE(FindTextRangeWithTemplate2(nullptr, U"a", "", 0, range));
}

TEST_F(TextRangeFinders, TemplateModesSearchTheStoredPlaceholders) {
  // The raw texts join to "a\rAnn\r12", which puts "Ann" at 2 and "12" at 6. In the story
  // "a\rAnna\r12" position 6 holds "\r1", so its template no longer counts.
  const std::string stored = std::string(R"({")") + TextTemplate::textTemplateTag + R"(": {"array": [
      {"unicode": "a\r"}, 0, {"unicode": "a\r"}, {"unicode": "name"}, 1, {"unicode": "Ann"},
      {"unicode": "\r"}, 0, {"unicode": "\r"}, {"unicode": "page"}, 2, {"unicode": "12"}]}})";
  Frames({"a\rAnn\r12", "a\rAnna\r12"}, stored);
  std::vector<ATE::ITextRange> ranges;
  std::string error;
  // Mode 3 looks at both kinds of placeholder, and part of a name is enough: "ag" lies in "page".
  // The null handle in the list is passed over without an error.
  EXPECT_TRUE(FindTextRangesWithTemplate2({Named("t0"), nullptr, Named("t1")}, "ag", "", 3, ranges, error));
  ASSERT_EQ(ranges.size(), 1u);  // the second story was edited since its template was stored
  EXPECT_EQ(Units(ranges[0]), "12");
  std::vector<ATE::ITextRange> more;
  // "page" is stored with kind 2 and mode 1 looks at kind 1, so nothing is found and the error
  // stays empty.
  EXPECT_FALSE(FindTextRangesWithTemplate2({Named("t0")}, "page", "", 1, more, error));
  EXPECT_TRUE(FindTextRangesWithTemplate2({Named("t0")}, "^n.m", "n", 1, more, error));
  ASSERT_EQ(more.size(), 1u);
  EXPECT_EQ(Units(more[0]), "Ann\r");
  EXPECT_EQ(error, "");
}

TEST_F(TextRangeFinders, RangeListErrors) {
  Frames({"a"});
  // The last row fails with an empty error: that is how a caller tells a search without a match
  // from a request that could not be run.
  const struct {
    std::vector<AIArtHandle> arts;
    const char* search;
    uint64_t mode;
    const char* error;
  } cases[] = {
      {{}, "a", 0, "No artwork found"},
      {{Named("t0")}, "", 0, "No search text found"},
      {{Named("t0")}, "a", 4, "Unknown template search mode"},
      {{Named("t0")}, "b", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<ATE::ITextRange> ranges;
    std::string error;
    EXPECT_FALSE(FindTextRangesWithTemplate2(c.arts, c.search, "", c.mode, ranges, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(TextRangeFinders, FirstFrameOfAThreadedStory) {
  Open(R"([{"art": [
    {"type": "text", "name": "first", "uuid": "frame-1", "text": "abc", "frame": [0, 100, 100, 0]},
    {"type": "text", "name": "second", "uuid": "frame-2", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]}]}])");
  ATE::ITextRange range;
  ASSERT_TRUE(FrameArtToTextRange(Named("second"), range));
  EXPECT_EQ(TextRangeToFirstFrame(range), Named("first"));
  // A null range belongs to no story, so the answer is a null handle and not an exception.
  EXPECT_EQ(TextRangeToFirstFrame(ATE::ITextRange()), nullptr);
}

}  // namespace
