// Fonts by their names: the font suite's names against fontconfig's own reader, the searches by
// name, family and style, and fonts read from and applied to text character by character. The
// fonts used come with the project's font packages (DejaVu, Liberation).
#include <cstring>
#include <string>
#include <vector>

#include "AITextFrame.h"
#include "model/text/Fonts.h"
#include "model/text/StoryCharacters.h"
#include "outside_reader.h"
#include "plugin_document_fixture.h"
#include "styles/FontLookup.h"
#include "styles/TextFeatures.h"

namespace {

using nlohmann::json;

// A name that cannot be read becomes "?", so a failed read shows up as a mismatch in the compared
// strings rather than as an exception from an empty optional.
std::string SystemName(AIFontKey font) { return ReadByteFontName(font, &AIFontSuite::GetSystemFontName).value_or("?"); }

std::vector<std::string> SystemNames(const std::vector<AIFontKey>& fonts) {
  std::vector<std::string> names;
  for (AIFontKey font : fonts) names.push_back(SystemName(font));
  return names;
}

// The query is a pointer to a member of the suite, which is itself a function pointer, so one
// helper serves both the family and the style name. An error is recorded without ending the test,
// and the name is returned as it stands.
std::string UnicodeName(AIFontKey font, AIErr (*const AIFontSuite::*query)(AIFontKey, ai::UnicodeString*, bool)) {
  ai::UnicodeString name;
  EXPECT_EQ((sAIFont->*query)(font, &name, false), kNoErr);
  return name.as_UTF8();
}

// Expects exactly one match, but records a miss without stopping: the caller then gets a null key
// if nothing was found, or the first of several.
AIFontKey FontNamed(const std::string& name) {
  const std::vector<AIFontKey> found = SearchFontName(name);
  EXPECT_EQ(found.size(), 1u) << name;
  return found.empty() ? nullptr : found.front();
}

using FontLookup = PluginDocumentTest;

TEST_F(FontLookup, TheSuitesNamesAreThoseFontconfigReadsFromTheSameFile) {
  for (const char* postScriptName : {"DejaVuSans", "LiberationSerif-Bold"}) {
    const host::FontInfo* info = host::FindInstalledFont(postScriptName);
    ASSERT_NE(info, nullptr) << postScriptName;
    // The face index goes along with the file because one font file can hold several faces. The
    // format joins four names with "|", and the suite's string below has to list them in the same
    // order; "[0]" takes the first of the names a font may list.
    const std::string queried =
        RunOutsideReader("fc-query", {"--index", std::to_string(info->faceIndex), "--format",
                                      "%{postscriptname}|%{family[0]}|%{style[0]}|%{fullname[0]}", info->file});
    const AIFontKey font = FontNamed(postScriptName);
    const std::string suite = SystemName(font) + "|" + UnicodeName(font, &AIFontSuite::GetFontFamilyNameUnicode) + "|" +
                              UnicodeName(font, &AIFontSuite::GetFontStyleNameUnicode) + "|" +
                              ReadByteFontName(font, &AIFontSuite::GetFullFontName).value_or("?");
    EXPECT_EQ(suite, queried);
  }
}

// A name has to match as a whole: a trailing space or the bare "Liberation" finds nothing, and
// neither does an empty string. The keys are compared through their system names as ordered lists,
// so the order of a family's faces is checked too.
TEST_F(FontLookup, SearchesCompareEveryNameIgnoringLetterCase) {
  struct Case {
    std::vector<AIFontKey> found;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {SearchFontName("liberation serif BOLD"), {"LiberationSerif-Bold"}},             // the full name
      {SearchFontName("liberationserif-bolditalic"), {"LiberationSerif-BoldItalic"}},  // the system name
      {SearchFontName("Liberation Serif Bold Italic "), {}},
      {SearchFontName(""), {}},
      {SearchFontFamily("LIBERATION SERIF"),
       {"LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-BoldItalic", "LiberationSerif-Italic"}},
      {SearchFontFamily("Liberation"), {}},
      {SearchFontFamily(""), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemNames(c.found), c.expected);
}

// The candidates are passed in directly, so their order is under the test's control. "BOLD"
// matches by name despite its case; "Oblique" matches none, so the regular face wins even from
// last place and behind a null key; without a regular face the first candidate, bold, is taken.
TEST_F(FontLookup, AStyleFallsBackToTheRegularFaceAndThenToTheFirst) {
  const AIFontKey regular = FontNamed("LiberationSerif");
  const AIFontKey bold = FontNamed("LiberationSerif-Bold");
  const AIFontKey italic = FontNamed("LiberationSerif-Italic");
  struct Case {
    std::vector<AIFontKey> candidates;
    const char* style;
    AIFontKey expected;
  };
  const Case cases[] = {
      {{regular, bold, italic}, "BOLD", bold},
      {{bold, nullptr, italic, regular}, "Oblique", regular},  // "Regular" is a regular style
      {{bold, italic, regular}, "", regular},
      {{bold, italic}, "Oblique", bold},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchFontStyle(c.candidates, c.style), c.expected) << c.style;
  // With no candidates there is nothing to fall back to, and the result is a null key.
  EXPECT_FALSE(SearchFontStyle({}, "Bold"));
}

TEST_F(FontLookup, TheHostIsToldTheNameBuffersRealSize) {
  // A host that fills every byte it is allowed to: past the buffer, the sanitizer stops the test.
  static int32_t told = 0;
  // A copy of the suite, so that a single query is replaced and the others keep working while the
  // copy is installed.
  AIFontSuite filling = *sAIFont;
  // The lambda has to be free of captures to convert to the suite's plain function pointer, which
  // is why it reports the size through a static variable.
  filling.GetFullFontName = [](AIFontKey, char* name, int32_t size) -> AIErr {
    told = size;
    if (size <= 0) return kBadParameterErr;
    std::memset(name, 'n', size_t(size) - 1);
    name[size - 1] = '\0';
    return kNoErr;
  };
  const AIFontSuite* installed = sAIFont;
  sAIFont = &filling;
  const std::optional<std::string> name = ReadByteFontName(FontNamed("DejaVuSans"), &AIFontSuite::GetFullFontName);
  // Restored before the assertion below, which leaves the test when it fails and would otherwise
  // leave the global pointer aimed at a local that is gone.
  sAIFont = installed;
  ASSERT_TRUE(name);
  // Of the 32768 bytes offered, the terminator takes one, which leaves 32767 letters in the name.
  EXPECT_EQ(told, 32768);
  EXPECT_EQ(name->size(), 32767u);
}

// A story "Abc\rd": "A" in Liberation Serif, "b" in its bold face, the rest without a font of its own.
class FontsOfText : public PluginDocumentTest {
 protected:
  // The "\r" is a JSON escape and counts as one character, so the positions are A 0, b 1, c 2, the
  // return 3 and d 4. The runs of 1, 1 and 3 cover all five; the last sets a size but no font.
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [{"type": "text", "name": "t", "uuid": "t", "text": "Abc\rd", "frame": [0, 0],
       "characters": [{"length": 1, "font": "LiberationSerif"}, {"length": 1, "font": "LiberationSerif-Bold"},
                      {"length": 3, "size": 9}]}]}])");
  }

  // The end is exclusive: Range(0, 4) stops before the "d" at position 4.
  static ATE::ITextRange Range(int32_t start, int32_t end) {
    ATE::TextFrameRef frame = nullptr;
    EXPECT_EQ(sAITextFrame->GetTextEngineFrame(Named("t"), &frame), kNoErr);
    return ATE::ITextFrame(frame).GetStory().GetTextRange(start, end);
  }
  // The local fonts of the characters, "-" for none.
  static std::vector<std::string> Fonts(int32_t count = 5) {
    // Read from the host's own story rather than through the plug-in's reader, so a mistake in
    // that reader cannot hide a wrong write.
    const StoryObject& story = *host::ObjectOf(Named("t"))->As<host::TextContent>().story;
    std::vector<std::string> fonts;
    for (int32_t i = 0; i < count; ++i) fonts.push_back(host::LocalCharFeaturesAt(story, i).font.value_or("-"));
    return fonts;
  }
};

TEST_F(FontsOfText, EachCharacterKeepsWhatTheRecordDoesNotName) {
  struct Case {
    const char* record;
    std::vector<std::string> fonts;
  };
  // The edits cover the first four characters, so the last entry stays "-". With "Liberation Sans"
  // alone, "b" keeps its bold style; with "italic" alone, "c" has no family to look in and stays
  // without a font. An unknown font name gives way to the family and style, a missing style to the
  // regular face, and an unknown family changes nothing.
  const Case cases[] = {
      // Characters without a font of their own get the family's regular face.
      {R"({"fontFamily": "Liberation Sans"})",
       {"LiberationSans", "LiberationSans-Bold", "LiberationSans", "LiberationSans", "-"}},
      {R"({"fontStyle": "italic"})", {"LiberationSerif-Italic", "LiberationSerif-Italic", "-", "-", "-"}},
      {R"({"fontName": "DejaVu Sans Bold"})",
       {"DejaVuSans-Bold", "DejaVuSans-Bold", "DejaVuSans-Bold", "DejaVuSans-Bold", "-"}},
      {R"({"fontName": "No Such Font", "fontFamily": "liberation sans", "fontStyle": "Bold Italic"})",
       {"LiberationSans-BoldItalic", "LiberationSans-BoldItalic", "LiberationSans-BoldItalic",
        "LiberationSans-BoldItalic", "-"}},
      {R"({"fontFamily": "Liberation Mono", "fontStyle": "Condensed"})",
       {"LiberationMono", "LiberationMono", "LiberationMono", "LiberationMono", "-"}},
      {R"({"fontFamily": "No Such Family"})", {"LiberationSerif", "LiberationSerif-Bold", "-", "-", "-"}},
  };
  const std::string saved = Saved();
  for (const Case& c : cases) {
    // The edit is made as one request, so that the single undo below takes it back as a whole.
    host::App().documents.BeginRequest();
    ATE::ITextRange range = Range(0, 4);
    EXPECT_TRUE(TextFeatures(json::parse(c.record)).SetTextFeatures(range));
    host::App().documents.EndRequest();
    EXPECT_EQ(Fonts(), c.fonts) << c.record;
    // The unknown family leaves the document as it was; an undo then would have no edit of this
    // case to take back.
    if (Saved() != saved) {
      ASSERT_EQ(sAIDocument->Undo(), kNoErr);
    }
    // Fatal on purpose: the next case's expected fonts hold only if it starts from the unedited
    // text.
    ASSERT_EQ(Saved(), saved) << c.record;
  }
}

TEST_F(FontsOfText, FontsReadBackAsTheirNamesAndFeaturesCarryAChosenFont) {
  ATE::ITextRange first = Range(0, 1);
  const json read = TextFeatures(first, true).WriteJson();
  EXPECT_EQ(read["fontName"], "Liberation Serif");
  EXPECT_EQ(read["fontFamily"], "Liberation Serif");
  EXPECT_EQ(read["fontStyle"], "Regular");
  ATE::ITextRange third = Range(2, 3);
  EXPECT_FALSE(TextFeatures(third, true).WriteJson().contains("fontName"));

  const TextFeatures bold(json::parse(R"({"fontFamily": "Liberation Sans", "fontStyle": "bold"})"));
  ATE::ICharFeatures withFont, withoutFont;
  // The second argument decides whether the font looked up from the record is put into the
  // features.
  bold.SetCharFeatures(withFont, true);
  bold.SetCharFeatures(withoutFont, false);
  // A filled-in name shows that a read which finds no font leaves its output untouched.
  std::string name = "kept", family, style;
  EXPECT_FALSE(CharFeaturesToFont(withoutFont, name, family, style));
  EXPECT_EQ(name, "kept");
  ASSERT_TRUE(CharFeaturesToFont(withFont, name, family, style));
  EXPECT_EQ(name + "/" + family + "/" + style, "Liberation Sans Bold/Liberation Sans/Bold");
}

TEST_F(FontsOfText, FontsApplyUndoablyAndAFontThisHostLacksReadsAsNone) {
  ExpectUndoAndRedo([] {
    ATE::ITextRange range = Range(0, 5);
    TextFeatures(json::parse(R"({"fontName": "LiberationMono-Bold"})")).SetTextFeatures(range);
  });
  EXPECT_EQ(Fonts(), std::vector<std::string>(5, "LiberationMono-Bold"));

  OpenTestDocument(R"([{"art": [{"type": "text", "name": "t", "uuid": "t", "text": "x", "frame": [0, 0],
                        "characters": [{"length": 1, "font": "NoSuchFont-Regular"}]}]}])");
  ATE::ITextRange range = Range(0, 1);
  EXPECT_FALSE(TextFeatures(range, true).WriteJson().contains("fontName"));
  // The style alone would need the family of the present font, which cannot be found here, so the
  // stored name survives the edit.
  TextFeatures(json::parse(R"({"fontStyle": "Bold"})")).SetTextFeatures(range);
  EXPECT_EQ(Fonts(1), std::vector<std::string>{"NoSuchFont-Regular"});
}

}  // namespace
