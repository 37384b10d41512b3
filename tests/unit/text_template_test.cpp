/*
 * Covers cutting a text into template tokens, searching them, and storing them in an art's
 * dictionary. A token has a kind (0 for literal text, 1 for {{ }}, 2 for (( ))), an inner text and
 * a raw text; searches match the inner texts but give positions and lengths counted in the raw
 * ones. AddToArt stores the tokens as a flat array of text, kind and raw text, and the constructor
 * taking art reads them back and reports success through its last argument. StoredFor also checks
 * the stored template against the story's present text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/UnicodeText.h"
#include "plugin_document_fixture.h"
#include "text/TextTemplate.h"

namespace {

using Token = TextTemplate::templateToken;

// The tokens as "kind:text:raw" lines, for compact expectations.
std::string Describe(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& token : tokens)
    out += std::to_string(token.kind) + ":" + ToUtf8(token.text) + ":" + ToUtf8(token.raw) + "\n";
  return out;
}

TEST(TextTemplate, TokenizesPlaceholdersOfBothKinds) {
  // A placeholder ends at the first closing pair of its own kind: "{{{a}}}" gives the name "{a"
  // and leaves a literal "}", and "((b))" inside braces is part of the name. Empty pairs are
  // literal text, yet "(())" is a token of its own, so "x(())y" gives three literals in a row.
  const struct {
    const char* text;
    const char* tokens;
  } cases[] = {
      {"Dear {{name}}, see ((page)).", "0:Dear :Dear \n1:name:{{name}}\n0:, see :, see \n2:page:((page))\n0:.:.\n"},
      {"{{first\rlast}}", "0:{{first\rlast}}:{{first\rlast}}\n"},  // never across a line end
      {"{{a\u2028b}} ((c\nd))", "0:{{a\u2028b}} ((c\nd)):{{a\u2028b}} ((c\nd))\n"},
      {"{{a((b))c}}", "1:a((b))c:{{a((b))c}}\n"},
      {"{{}}", "0:{{}}:{{}}\n"},
      {"x(())y", "0:x:x\n0::(())\n0:y:y\n"},
      {"{{a}}b}}", "1:a:{{a}}\n0:b}}:b}}\n"},
      {"{{{a}}}", "1:{a:{{{a}}\n0:}:}\n"},
      {"((a)){{b}}", "2:a:((a))\n1:b:{{b}}\n"},
      {"", ""},
      {"plain", "0:plain:plain\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Describe(TextTemplate(ToUtf32(c.text)).tokens), c.tokens);
  }
}

TEST(TextTemplate, FindsPlaceholdersByMode) {
  // Lengths of the raw texts: "Dear " 5, "{{name}}" 8, ", see " 6, "((page))" 8. So name starts at
  // 5 and page at 5 + 8 + 6 = 19.
  const TextTemplate letter(U"Dear {{name}}, see ((page)).");
  // Mode 1 searches the {{ }} names, 2 the (( )) names and 3 both; 0 and 4 find nothing here.
  // Literal text such as "Dear" isn't searched, and a partial match like "am" still gives the
  // whole placeholder with its brackets.
  const struct {
    const char32_t* search;
    const char* flags;
    uint64_t mode;
    bool found;
    uint64_t position, length;
  } cases[] = {
      {U"page", "", 3, true, 19, 8},  {U"page", "", 2, true, 19, 8}, {U"page", "", 1, false, 0, 0},
      {U"name", "", 1, true, 5, 8},   {U"am", "", 3, true, 5, 8},    {U"Name", "", 3, false, 0, 0},
      {U"^p.g", "n", 3, true, 19, 8}, {U"Dear", "", 3, false, 0, 0}, {U"name", "", 0, false, 0, 0},
      {U"name", "", 4, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.search) + " mode " + std::to_string(c.mode));
    uint64_t position = 0;
    uint64_t length = 0;
    EXPECT_EQ(letter.FindUnicodeText(c.search, c.flags, c.mode, position, length), c.found);
    if (!c.found) continue;
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(length, c.length);
  }
}

TEST(TextTemplate, SearchesOneTextPlainlyOrByExpression) {
  // Preset to values that are no answer here, so the zeros for the empty search must have been
  // written by the call.
  uint64_t position = 9;
  uint64_t length = 9;
  EXPECT_TRUE(TextTemplate::FindUnicodeText(U"abcabc", U"", "", position, length));
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(length, 0u);
  EXPECT_TRUE(TextTemplate::FindUnicodeText(U"abcabc", U"ca", "", position, length));
  EXPECT_EQ(position, 2u);
  // Any match has to come from reading this as an expression, because "c+a" doesn't occur
  // literally in the text. It matches "ca" at 2, with length 2.
  EXPECT_TRUE(TextTemplate::FindUnicodeText(U"abcabc", U"c+a", "i", position, length));
  EXPECT_EQ(position, 2u);
  EXPECT_EQ(length, 2u);
  EXPECT_FALSE(TextTemplate::FindUnicodeText(U"abc", U"C", "", position, length));
}

class StoredTextTemplate : public PluginDocumentTest {
 protected:
  // A text frame "t" holding the text, with the dictionary given as native-format JSON.
  static AIArtHandle Frame(const std::string& text, const std::string& dictionary = "{}") {
    // The text is escaped by the JSON library, but the dictionary is pasted in as it stands and
    // must already be valid JSON.
    Open(R"([{"art": [{"type": "text", "name": "t", "text": )" + nlohmann::json(text).dump() +
         R"(, "frame": [0, 0], "dictionary": )" + dictionary + "}]}]");
    return Named("t");
  }
  static std::string Stored(const std::string& entries) {
    return std::string(R"({")") + TextTemplate::textTemplateTag + R"(": {"array": )" + entries + "}}";
  }
  // The art's dictionary as saved.
  static nlohmann::json SavedDictionary() {
    // Art saved without a dictionary gives an empty object, so callers can use contains without a
    // check of their own.
    return nlohmann::json::parse(Saved())["layers"][0]["art"][0].value("dictionary", nlohmann::json::object());
  }
};

TEST_F(StoredTextTemplate, RoundTripsThroughTheArtDictionary) {
  const AIArtHandle art = Frame("Dear {{name}}, ((p))");
  TextTemplate made(U"Dear {{name}}, ((p))");
  // Token 1 is the name. Its raw text becomes the filled-in value while the inner text stays
  // "name", so the placeholder can still be found after its brackets are gone from the story.
  made.tokens[1].raw = U"Ann \U0001F600";
  ExpectUndoAndRedo([&] { ASSERT_TRUE(made.AddToArt(art)); });
  EXPECT_EQ(SavedDictionary()[TextTemplate::textTemplateTag]["array"],
            nlohmann::json::parse(R"j([{"unicode": "Dear "}, 0, {"unicode": "Dear "},
              {"unicode": "name"}, 1, {"unicode": "Ann \ud83d\ude00"}, {"unicode": ", "}, 0, {"unicode": ", "},
              {"unicode": "p"}, 2, {"unicode": "((p))"}])j"));
  bool found = false;
  const TextTemplate read(art, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(read.tokens, made.tokens);
  // The raw texts joined in order: the filled-in name beside the second placeholder, which still
  // has its brackets.
  EXPECT_EQ(read.RawText(), U"Dear Ann \U0001F600, ((p))");

  // Storing again replaces the stored template; removing it leaves none.
  ASSERT_TRUE(TextTemplate(U"x").AddToArt(art));
  EXPECT_EQ(Describe(TextTemplate(art, found).tokens), "0:x:x\n");
  EXPECT_TRUE(TextTemplate::RemoveTemplateText(art));
  EXPECT_FALSE(SavedDictionary().contains(TextTemplate::textTemplateTag));
  TextTemplate(art, found);
  EXPECT_FALSE(found);
  EXPECT_TRUE(TextTemplate::RemoveTemplateText(art));  // nothing to remove
}

TEST_F(StoredTextTemplate, MalformedStoredFormsReadAsMissing) {
  // Entries are read in threes. A list of five or two entries gives no tokens at all, not even the
  // complete first three, whereas six entries with a bad kind in the second group fail after the
  // first token is read, and that token stays.
  const struct {
    const char* stored;
    bool found;
    const char* tokens;
  } cases[] = {
      {R"([{"unicode": "a"}, 0, {"unicode": "a"}, {"unicode": "b"}, 1, {"unicode": "{{b}}"}])", true,
       "0:a:a\n1:b:{{b}}\n"},
      {R"([{"unicode": "a"}, 7, {"unicode": "a"}])", true, "7:a:a\n"},  // the kind is taken as stored
      {R"([])", false, ""},
      {R"([{"unicode": "a"}, 0, {"unicode": "a"}, {"unicode": "b"}, 1])", false, ""},
      {R"([{"unicode": "a"}, 0])", false, ""},
      {R"(["a", 0, {"unicode": "a"}])", false, ""},                 // a string, not Unicode
      {R"([{"unicode": "a"}, 0.5, {"unicode": "a"}])", false, ""},  // a real kind
      {R"([{"unicode": "a"}, 0, {"unicode": "a"}, {"unicode": "b"}, true, {"unicode": "b"}])", false, "0:a:a\n"},
      {R"([{"unicode": "a"}, 0, {"array": []}])", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Starts as the opposite of the expected answer, so the constructor must write it in both
    // cases.
    bool found = !c.found;
    const TextTemplate read(Frame("a", Stored(c.stored)), found);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(Describe(read.tokens), c.tokens);  // what was read before a failure stays
  }
  bool found = true;
  TextTemplate(Frame("a", std::string(R"({")") + TextTemplate::textTemplateTag + R"(": "text"})"), found);
  EXPECT_FALSE(found);
  TextTemplate(Frame("a"), found);
  EXPECT_FALSE(found);
}

// Positions come from the raw lengths; the template counts while every placeholder's raw text
// still stands at its position, whatever happened around it.
TEST_F(StoredTextTemplate, AStoredTemplateCountsWhileItsPlaceholdersStandWhereItPutsThem) {
  // The raw lengths put "Ann" at 5 to 8. "Dear Anna!" still has it there; in "My dear Ann!" those
  // positions hold "ar ", and "Dear An" ends too early.
  const std::string stored = Stored(R"([{"unicode": "Dear "}, 0, {"unicode": "Dear "},
                                       {"unicode": "name"}, 1, {"unicode": "Ann"},
                                       {"unicode": "!"}, 0, {"unicode": "!"}])");
  const struct {
    const char* story;
    bool found;
  } cases[] = {
      {"Dear Ann!", true},
      {"Dear Ann", true},  // the end after the last placeholder changed
      {"Dear Ann, see you soon", true},
      {"Hear Ann!", true},      // a literal changed in place
      {"Dear Anna!", true},     // the placeholder's raw text still stands where it was
      {"Dear Bob!", false},     // the placeholder itself changed
      {"My dear Ann!", false},  // moved by an edit before it
      {"Dear An", false},       // cut short
      {"", false},
  };
  for (const auto& c : cases) {
    bool found = !c.found;
    // Widens byte by byte, which is right just for ASCII stories like the ones above.
    const std::u32string story(c.story, c.story + std::char_traits<char>::length(c.story));
    const TextTemplate read = TextTemplate::StoredFor(Frame(c.story, stored), story, found);
    EXPECT_EQ(found, c.found) << c.story;
    if (c.found) {
      // For "Hear Ann!" as well the stored literal comes back: the template isn't brought up to
      // date with the story.
      EXPECT_EQ(read.RawText(), U"Dear Ann!") << "kept as stored";
    }
  }
  // A template without placeholders holds nothing worth keeping: rebuilt, it finds new ones.
  const std::string literal = Stored(R"([{"unicode": "Dear Ann"}, 0, {"unicode": "Dear Ann"}])");
  bool found = true;
  TextTemplate::StoredFor(Frame("Dear Ann", literal), U"Dear Ann", found);
  EXPECT_FALSE(found);
}

TEST_F(StoredTextTemplate, StoringRefusesEmptyTemplatesAndTextsThatAreNotUnicode) {
  // The art starts with a stored template, which the refused calls below must leave in place.
  const AIArtHandle art = Frame("a", Stored(R"([{"unicode": "a"}, 0, {"unicode": "a"}])"));
  EXPECT_FALSE(TextTemplate(U"").AddToArt(art));
  TextTemplate broken(U"a");
  // A lone surrogate, and below a value past U+10FFFF: neither is a Unicode character, so the
  // template is refused before the stored one is replaced.
  broken.tokens[0].raw = std::u32string(1, char32_t(0xD800));
  EXPECT_FALSE(broken.AddToArt(art));
  broken.tokens[0].raw = std::u32string(1, char32_t(0x110000));
  EXPECT_FALSE(broken.AddToArt(art));
  bool found = false;
  EXPECT_EQ(Describe(TextTemplate(art, found).tokens), "0:a:a\n");  // the stored one stays
  EXPECT_TRUE(found);
  // A failure of the host while the entries are written must reach the caller as false too.
  Fail("AI Dictionary Suite", "SetArrayEntry");
  EXPECT_FALSE(TextTemplate(U"b").AddToArt(art));
}

}  // namespace
