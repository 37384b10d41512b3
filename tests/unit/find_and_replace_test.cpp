/*
 * Checks text replacement in text frames: plain and regular-expression searches in the live text,
 * placeholders that can be filled again and again, and the formatting of replaced text. A test
 * opens a small document written as JSON, runs replacements on a frame and reads back the text,
 * the stored template or the saved story. The template kept with the frame remembers a
 * placeholder's name after its text has changed. Faults set in the host make single text-engine
 * calls fail, and are cleared before the outcome is read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "art/TextRanges.h"
#include "art/UnicodeText.h"
#include "plugin_document_fixture.h"
#include "text/FindAndReplaceTextArt.h"
#include "text/TextTemplate.h"

namespace {

class FindAndReplace : public PluginDocumentTest {
 protected:
  // One text frame "t" with the text and, optionally, a stored template (its array entries).
  static AIArtHandle Frame(const std::string& text, const std::string& storedEntries = "") {
    std::string dictionary = "{}";
    if (!storedEntries.empty())
      dictionary = std::string(R"({")") + TextTemplate::textTemplateTag + R"(": {"array": )" + storedEntries + "}}";
    Open(R"([{"art": [{"type": "text", "name": "t", "text": )" + nlohmann::json(text).dump() +
         R"(, "frame": [0, 0], "dictionary": )" + dictionary + "}]}]");
    return Named("t");
  }
  static std::string Text(AIArtHandle art) {
    ATE::ITextRange range;
    int key = 0;
    std::u32string text;
    EXPECT_TRUE(ArtToTextRange(art, range, key) && TextRangeToUnicode(range, text));
    return ToUtf8(text);
  }
  static bool Replace(AIArtHandle art, const std::string& search, const std::string& replacement, uint64_t mode,
                      const std::string& flags = "") {
    // A fresh set for each call: the function records the stories it has handled there and refuses
    // one it finds again, so with a shared set a second replacement on the same frame would do
    // nothing.
    std::set<int> done;
    return FindAndReplaceTextArt(art, ToUtf32(search), ToUtf32(replacement), mode, flags, TextFormatting{}, done);
  }
  // The stored template as "kind:text:raw" lines; "none" without one.
  static std::string Template(AIArtHandle art) {
    bool found = false;
    const TextTemplate stored(art, found);
    if (!found) return "none";
    std::string out;
    // Kind 0 is plain text, 1 a name in {{ }} and 2 a name in (( )). For a placeholder, text is
    // its name and raw is what the document holds in its place now, so a filled one reads
    // 1:name:Ann.
    for (const auto& token : stored.tokens)
      out += std::to_string(token.kind) + ":" + ToUtf8(token.text) + ":" + ToUtf8(token.raw) + "\n";
    return out;
  }
};

TEST_F(FindAndReplace, ReplacesInTheLiveText) {
  // Mode 0 replaces the matches, and mode 4 with an empty search the whole text. Without flags the
  // search is literal; with n or i it is a regular expression and the replacement is expanded, i
  // ignoring case. In "x Name: Ann" the groups are Name and Ann, so "$2 ($1)" gives "x Ann
  // (Name)". A pattern that isn't valid leaves the text alone.
  const struct {
    const char* text;
    const char* search;
    const char* replacement;
    uint64_t mode;
    const char* flags;
    const char* result;
  } cases[] = {
      {"aaa", "a", "aa", 0, "", "aaaaaa"},  // a replacement is never searched again
      {"a-b-c", "-", "", 0, "", "abc"},
      {"abab", "ab", "ab", 0, "", "abab"},
      {"x\xF0\x9F\x98\x80y x", "x", "Z", 0, "", "Z\xF0\x9F\x98\x80y Z"},  // positions past a surrogate pair
      {"one\rtwo", "\r", " ", 0, "", "one two"},
      {"abc", "", "X", 4, "", "X"},  // an empty search stands for the whole text
      {"", "", "X", 4, "", "X"},
      {"abc", "", "", 4, "", "abc"},  // nothing to do, and the pass ends
      {"aXbXc", "X", "-", 0, "n", "a-b-c"},
      {"x Name: Ann", "(\\w+): (\\w+)", "$2 ($1)", 0, "n", "x Ann (Name)"},
      {"a1b22c333", "\\d+", "<$&>", 0, "n", "a<1>b<22>c<333>"},
      {"\U0001F600ab\U0001F600b", "b", "XY", 0, "n", "\U0001F600aXY\U0001F600XY"},
      {"ABC abc", "abc", "-", 0, "i", "- -"},
      {"abc", "x*", "-", 0, "n", "abc"},  // empty matches replace nothing
      {"abc", "(", "-", 0, "n", "abc"},
      {"a.b (c)", "", "[$&]", 4, "n", "[a.b (c)]"},  // the whole text, taken literally
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.search + " / " + c.flags);
    const AIArtHandle art = Frame(c.text);
    Replace(art, c.search, c.replacement, c.mode, c.flags);
    EXPECT_EQ(Text(art), c.result);
  }
}

TEST_F(FindAndReplace, AReplacementIsOneUndoableStep) {
  const AIArtHandle art = Frame("a\rb\ra");
  ExpectUndoAndRedo([&] { Replace(art, "a", "xyz", 0); });
  EXPECT_EQ(Text(art), "xyz\rb\rxyz");
}

TEST_F(FindAndReplace, PlaceholdersAreReplacedAgainAndAgain) {
  const AIArtHandle art = Frame("Dear {{name}}, see ((page)).");
  // The answer is true though nothing matched, so it doesn't tell whether text changed. The call
  // has still split the text into tokens and stored them, as the template below shows.
  EXPECT_TRUE(Replace(art, "Name", "Ann", 3));  // exact and case-sensitive: no change
  EXPECT_EQ(Text(art), "Dear {{name}}, see ((page)).");
  EXPECT_EQ(Template(art), "0:Dear :Dear \n1:name:{{name}}\n0:, see :, see \n2:page:((page))\n0:.:.\n");

  // Mode 1 reaches the {{ }} placeholders, mode 2 the (( )) ones and mode 3 both.
  EXPECT_TRUE(Replace(art, "name", "Ann", 2));  // mode 2 leaves braces alone
  EXPECT_EQ(Text(art), "Dear {{name}}, see ((page)).");
  EXPECT_TRUE(Replace(art, "name", "Ann", 3));
  EXPECT_TRUE(Replace(art, "page", "\xF0\x9F\x93\x84 12", 2));
  EXPECT_EQ(Text(art), "Dear Ann, see \xF0\x9F\x93\x84 12.");
  // The braces are gone from the text by now. The stored token still has the text "name" and the
  // raw text "Ann", and through it Ann is found and becomes Bob.
  EXPECT_TRUE(Replace(art, "name", "Bob", 1));
  EXPECT_EQ(Text(art), "Dear Bob, see \xF0\x9F\x93\x84 12.");
  EXPECT_EQ(Template(art), "0:Dear :Dear \n1:name:Bob\n0:, see :, see \n2:page:\xF0\x9F\x93\x84 12\n0:.:.\n");

  EXPECT_TRUE(Replace(art, "na", "[$&]", 3, "n"));  // only the expansion replaces the placeholder
  EXPECT_EQ(Text(art), "Dear [na], see \xF0\x9F\x93\x84 12.");
  EXPECT_TRUE(Replace(art, "", "Eve", 1));  // an empty search matches every placeholder
  EXPECT_EQ(Text(art), "Dear Eve, see \xF0\x9F\x93\x84 12.");
}

TEST_F(FindAndReplace, ATemplateLeftBehindByAnEditElsewhereIsRebuilt) {
  // The stored template says "Hi Ann", but the text was changed since.
  const AIArtHandle art = Frame("Hi {{name}} and Ann", R"([{"unicode": "Hi "}, 0, {"unicode": "Hi "},
                                                         {"unicode": "name"}, 1, {"unicode": "Ann"}])");
  EXPECT_TRUE(Replace(art, "name", "Bob", 1));
  EXPECT_EQ(Text(art), "Hi Bob and Ann");
  EXPECT_EQ(Template(art), "0:Hi :Hi \n1:name:Bob\n0: and Ann: and Ann\n");
}

TEST_F(FindAndReplace, APlaceholderTheDocumentRefusesKeepsItsText) {
  const AIArtHandle art = Frame("Dear {{name}}, ((x))");
  // Remove fails, so the placeholder can't be filled. The call still answers true, and the raw
  // text in the template stays {{name}}, in step with the document, so the placeholder isn't lost.
  host::App().faults.Add({"ATE TextRange Suite", "Remove"});
  EXPECT_TRUE(Replace(art, "name", "Ann", 3));
  host::App().faults.Clear();
  EXPECT_EQ(Text(art), "Dear {{name}}, ((x))");
  EXPECT_EQ(Template(art), "0:Dear :Dear \n1:name:{{name}}\n0:, :, \n2:x:((x))\n");
  EXPECT_TRUE(Replace(art, "x", "y", 3));
  EXPECT_EQ(Text(art), "Dear {{name}}, y");
}

TEST_F(FindAndReplace, ModesAndThreadedStories) {
  const std::string stored = R"([{"unicode": "a"}, 0, {"unicode": "a"}])";
  AIArtHandle art = Frame("a", stored);
  // Modes 6 and 7 are refused with false, and 6 leaves the stored template as it was.
  EXPECT_FALSE(Replace(art, "a", "b", 6));
  EXPECT_EQ(Template(art), "0:a:a\n");
  EXPECT_TRUE(Replace(art, "a", "b", 5));  // only drops the template
  EXPECT_EQ(Template(art), "none");
  EXPECT_EQ(Text(art), "a");
  art = Frame("a", stored);
  // A replacement in the live text drops the template, whose raw texts would no longer agree with
  // the document.
  Replace(art, "a", "b", 0);
  EXPECT_EQ(Template(art), "none");
  EXPECT_EQ(Text(art), "b");
  EXPECT_FALSE(Replace(Frame("a"), "a", "b", 7));

  Open(R"([{"art": [
    {"type": "text", "name": "first", "uuid": "frame-1", "text": "aa", "frame": [0, 100, 100, 0]},
    {"type": "text", "name": "second", "uuid": "frame-2", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]},
    {"type": "path", "name": "p", "rect": [0, 1, 1, 0]}]}])");
  // Both frames show one story. Through the shared set the second call sees that the story is
  // done; replacing again would turn abab into abbabb. The path p is refused because it isn't
  // text.
  std::set<int> done;
  EXPECT_TRUE(FindAndReplaceTextArt(Named("first"), U"a", U"ab", 0, "", {}, done));
  EXPECT_FALSE(FindAndReplaceTextArt(Named("second"), U"a", U"ab", 0, "", {}, done));
  EXPECT_FALSE(FindAndReplaceTextArt(Named("p"), U"a", U"ab", 0, "", {}, done));
  EXPECT_EQ(Text(Named("first")), "abab");
}

// Stories whose characters and paragraphs carry local features: the replaced text keeps the look
// of its first character, then gets the request's formatting.
class ReplacingFormattedText : public FindAndReplace {
 protected:
  static AIArtHandle Story(const std::string& text, const std::string& characters, const std::string& paragraphs) {
    Open(R"([{"art": [{"type": "text", "name": "t", "text": )" + nlohmann::json(text).dump() +
         R"(, "frame": [0, 0], "characters": )" + characters + R"(, "paragraphs": )" + paragraphs + "}]}]");
    return Named("t");
  }
  static nlohmann::json SavedStory() { return nlohmann::json::parse(Saved())["layers"][0]["art"][0]; }
  // Character runs where each run with a size also names the default face and automatic leading:
  // a character's full features always carry them, so the look replaced text keeps does too.
  static nlohmann::json WithDefaultFace(const std::string& runs) {
    nlohmann::json parsed = nlohmann::json::parse(runs);
    for (auto& run : parsed) {
      // A run whose overrides were cleared has no size and names neither face nor leading, so it
      // is left as given.
      if (!run.contains("size")) continue;
      run["font"] = "DejaVuSans";
      run["autoLeading"] = true;
    }
    return parsed;
  }
};

TEST_F(ReplacingFormattedText, ReplacedTextKeepsItsFirstCharactersLookThenTakesTheFormatting) {
  // The texts below have five characters each: the first three are at size 10, the last two at 20.
  // In "ab cd" the match " c" covers positions 2 and 3, one of each look, and the new "-" takes
  // size 10, which gives a run of 3 for "ab-" and one of 1 for "d".
  const std::string sizes = R"([{"length": 3, "size": 10}, {"length": 2, "size": 20}])";
  const struct {
    const char* why;
    const char* text;
    const char* search;
    const char* replacement;
    uint64_t mode;
    const char* flags;
    const char* features;
    bool clearChar;
    const char* result;
    const char* characters;
  } cases[] = {
      {"the look of the first replaced character, not the one before", "ab cd", "cd", "xyz", 0, "", "{}", false,
       "ab xyz", R"([{"length": 3, "size": 10}, {"length": 3, "size": 20}])"},
      {"a span across two looks takes the first", "ab cd", " c", "-", 0, "", "{}", false, "ab-d",
       R"([{"length": 3, "size": 10}, {"length": 1, "size": 20}])"},
      {"features go over the kept look", "ab cd", "cd", "Q", 0, "", R"({"tracking": 50})", false, "ab Q",
       R"([{"length": 3, "size": 10}, {"length": 1, "size": 20, "tracking": 50}])"},
      {"clearing the overrides drops the kept look first", "ab cd", "cd", "Q", 0, "", R"({"tracking": 50})", true,
       "ab Q", R"([{"length": 3, "size": 10}, {"length": 1, "tracking": 50}])"},
      {"a search equal to the replacement only formats", "ab cd", "cd", "cd", 0, "", R"({"fontSize": 30})", false,
       "ab cd", R"([{"length": 3, "size": 10}, {"length": 2, "size": 30}])"},
      {"every match of a regular expression", "a1 b2", "\\d", "#", 0, "n", R"({"fontSize": 30})", false, "a# b#",
       R"([{"length": 1, "size": 10}, {"length": 1, "size": 30}, {"length": 1, "size": 10},
           {"length": 1, "size": 20}, {"length": 1, "size": 30}])"},
      {"a placeholder keeps the look of its opening brace", "{{n}}", "n", "Ann", 3, "", "{}", false, "Ann",
       R"([{"length": 3, "size": 10}])"},
      {"the whole text", "ab cd", "", "Hello", 4, "", R"({"fontSize": 30})", false, "Hello",
       R"([{"length": 5, "size": 30}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const AIArtHandle art = Story(c.text, WithDefaultFace(sizes).dump(), "[]");
    TextFormatting formatting;
    // The features go on over the kept look: fontSize 30 takes the place of size 20, while
    // tracking alone leaves the size. With clearOverridesChar size 20 is gone first, and only
    // tracking 50 remains.
    formatting.features = TextFeatures(nlohmann::json::parse(c.features));
    formatting.clearOverridesChar = c.clearChar;
    std::set<int> done;
    FindAndReplaceTextArt(art, ToUtf32(c.search), ToUtf32(c.replacement), c.mode, c.flags, formatting, done);
    EXPECT_EQ(SavedStory()["text"], c.result);
    EXPECT_EQ(SavedStory()["characters"], WithDefaultFace(c.characters));
  }
}

TEST_F(ReplacingFormattedText, ParagraphOverridesAreClearedAsAsked) {
  // The story is "p0", a carriage return and "p1 x", so the runs of 3 and 4 characters are also
  // its two paragraphs. The replaced x sits in the second, and the first keeps its composer and
  // size in every row. clearOverridesPara takes composer and justification; the whole-paragraph
  // flag also takes size 20 from all four characters.
  const struct {
    bool clearPara;
    bool wholeParagraph;
    const char* paragraphs;
    const char* characters;
  } cases[] = {
      {false, false, R"([{"composer": 1}, {"composer": 2, "justification": 2}])",
       R"([{"length": 3, "size": 10}, {"length": 4, "size": 20}])"},
      // The paragraph the replaced text sits in loses its own features; its characters keep theirs.
      {true, false, R"([{"composer": 1}, {}])", R"([{"length": 3, "size": 10}, {"length": 4, "size": 20}])"},
      // The whole paragraph loses both kinds, the replaced text included.
      {false, true, R"([{"composer": 1}, {}])", R"([{"length": 3, "size": 10}, {"length": 4}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.clearPara) + std::to_string(c.wholeParagraph));
    const AIArtHandle art =
        Story("p0\rp1 x", WithDefaultFace(R"([{"length": 3, "size": 10}, {"length": 4, "size": 20}])").dump(),
              R"([{"composer": 1}, {"composer": 2, "justification": 2}])");
    TextFormatting formatting;
    formatting.clearOverridesPara = c.clearPara;
    formatting.clearOverridesOfWholeParagraph = c.wholeParagraph;
    std::set<int> done;
    FindAndReplaceTextArt(art, U"x", U"y", 0, "", formatting, done);
    EXPECT_EQ(SavedStory()["text"], "p0\rp1 y");
    EXPECT_EQ(SavedStory()["paragraphs"], nlohmann::json::parse(c.paragraphs));
    EXPECT_EQ(SavedStory()["characters"], WithDefaultFace(c.characters));
  }
}

TEST_F(ReplacingFormattedText, FormattingThatFailsStopsTheRegularExpressionPass) {
  const AIArtHandle art = Story("a1 b2", R"([{"length": 5, "size": 10}])", "[]");
  TextFormatting formatting;
  formatting.clearOverridesChar = true;
  Fail("ATE TextRange Suite", "ClearLocalCharFeatures");
  std::set<int> done;
  EXPECT_FALSE(FindAndReplaceTextArt(art, U"\\d", U"#", 0, "n", formatting, done));
  host::App().faults.Clear();
  EXPECT_EQ(SavedStory()["text"], "a# b2");  // the first edit stays; the pass stops there
}

// An edit the text engine took counts as made when only the formatting after it fails: the
// search goes on past the new text, and a placeholder takes its new raw text.
TEST_F(ReplacingFormattedText, FormattingThatFailsAfterAnEditLeavesTheEditCounted) {
  // In "aaa" each a becomes "aa" and the search goes on after it, giving six letters. In "a--b"
  // the first deletion leaves the next hyphen at the same position, so the search must go on from
  // there; one step further would give "a-b".
  const struct {
    const char* text;
    const char* search;
    const char* replacement;
    uint64_t mode;
    const char* result;
  } cases[] = {
      {"aaa", "a", "aa", 0, "aaaaaa"},  // the replacement holds the search: it must not be found again
      {"a--b", "-", "", 0, "ab"},       // a deletion must not step over the next occurrence
      {"Dear {{name}}!", "name", "Ann", 3, "Dear Ann!"},
  };
  TextFormatting formatting;
  formatting.clearOverridesChar = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The run has to cover the whole story. The byte count serves as its length because these
    // texts are ASCII, one byte to a character.
    const std::string characters = R"([{"length": )" + std::to_string(std::string(c.text).size()) + R"(, "size": 10}])";
    const AIArtHandle art = Story(c.text, characters, "[]");
    Fail("ATE TextRange Suite", "ClearLocalCharFeatures");
    std::set<int> done;
    FindAndReplaceTextArt(art, ToUtf32(c.search), ToUtf32(c.replacement), c.mode, "", formatting, done);
    host::App().faults.Clear();
    EXPECT_EQ(SavedStory()["text"], c.result);
  }
  // The placeholder's raw text followed the edit, so the next replacement finds it.
  std::set<int> done;
  FindAndReplaceTextArt(Named("t"), U"name", U"Bob", 3, "", TextFormatting{}, done);
  EXPECT_EQ(SavedStory()["text"], "Dear Bob!");
}

// Without flags the search must equal the whole name, so "nam" doesn't match "name". With n or i a
// match of a part is enough, and the result is the expansion alone: "na" with "[$&]" gives "[na]",
// not "[na]me". An empty search stands for the whole name, and without a match the result stays
// empty.
TEST(ReplaceMatchedString, PlainIsExactRegularExpressionGivesTheExpansion) {
  const struct {
    const char32_t* text;
    const char32_t* search;
    const char32_t* replacement;
    const char* flags;
    bool replaced;
    const char32_t* result;
  } cases[] = {
      {U"name", U"name", U"Ann", "", true, U"Ann"},
      {U"name", U"Name", U"Ann", "", false, U""},
      {U"name", U"nam", U"Ann", "", false, U""},
      {U"name", U"", U"Ann", "", true, U"Ann"},
      {U"name", U"na", U"[$&]", "n", true, U"[na]"},
      {U"name", U"NA", U"[$&]", "i", true, U"[na]"},
      {U"a((b))c", U"", U"<$&>", "n", true, U"<a((b))c>"},  // the whole name, literally
      {U"name", U"x", U"y", "n", false, U""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text) + " / " + ToUtf8(c.search));
    std::u32string result;
    EXPECT_EQ(ReplaceMatchedStringUnicode(c.text, c.search, c.replacement, c.flags, result), c.replaced);
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
