// The text features record: its JSON form, and reading it from and applying it to text.
#include <string>

#include "AITextFrame.h"
#include "model/text/StoryCharacters.h"
#include "plugin_document_fixture.h"
#include "styles/TextFeatures.h"

namespace {

using nlohmann::json;

// Needs no host: the request is read into a record and written out again. A record that kept
// nothing writes null.
json Written(const char* request) { return TextFeatures(json::parse(request)).WriteJson(); }

TEST(TextFeaturesJson, EveryKeyReadsAndWritesBack) {
  const json all = json::parse(R"({
    "fontSize": 12.5, "fontName": "DejaVuSans-Bold", "fontFamily": "DejaVu Sans", "fontStyle": "Bold",
    "fillColor": {"colorSpace": "RGB", "channel_1": 255, "channel_2": 0, "channel_3": 0},
    "strokeColor": {"colorSpace": "Gray", "channel_1": 50},
    "autoLeading": false, "leading": 14.0, "charDirection": "rtl", "baselineOption": "superScript",
    "strikethrough": true, "underline": false, "strokeWidth": 0.5, "strokeJoin": "round",
    "overprintFill": true, "overprintStroke": false, "tracking": -25, "kerningType": "optical",
    "baselineShift": -2.0, "horizontalScale": 90.0, "verticalScale": 110.0, "rotation": 30.0,
    "language": "Hebrew", "justification": "fullCenter", "firstLineIndent": 6.0,
    "composerEngine": "OptycaComposer", "everyLineComposer": true, "leftToRight": false,
    "storyDirection": "rtl", "charStyle": "Emphasis", "paraStyle": "Body"})");
  const TextFeatures features(all);
  EXPECT_TRUE(features.Check());
  const json written = features.WriteJson();
  // The request has 31 keys. The count catches a lost colour, which the loop below skips, and a
  // key that was never asked for.
  EXPECT_EQ(written.size(), 31u);
  for (const auto& [key, value] : all.items()) {
    if (key == "fillColor" || key == "strokeColor") continue;  // the colour record writes its own form
    EXPECT_EQ(written[key], value) << key;
  }
  // Writing is stable after the first pass, which also covers the colours in the form their record
  // gives them.
  EXPECT_EQ(TextFeatures(written).WriteJson(), written);
  // The JSON library treats -25 and -25.0 as equal, so the number type needs a check of its own.
  EXPECT_TRUE(written["tracking"].is_number_integer());
}

// Sizes and leading below zero are raised to 0, while a baseline shift may be negative. A value of
// the wrong type is dropped, not converted, but a fractional tracking is cut to a whole number,
// 10.7 to 10. Direction words are read in any case and written in one form; language and
// justification keep the text they were given, because they are matched to a table only when
// applied.
TEST(TextFeaturesJson, ValuesAreBoundedTiedOrDroppedAsTheirKeysSay) {
  struct Case {
    const char* request;
    const char* written;
  };
  const Case cases[] = {
      {R"({})", "null"},
      {R"([1, 2])", "null"},
      {R"({"fontSize": -3, "leading": -1, "baselineShift": -3})",
       R"({"fontSize": 0.0, "leading": 0.0, "baselineShift": -3.0})"},
      {R"({"strokeWidth": 2})", "null"},  // a width travels only with a real stroke colour
      {R"({"strokeWidth": 2, "strokeColor": {"colorSpace": "None"}})", R"({"strokeColor": {"colorSpace": "None"}})"},
      {R"({"leftToRight": "RTL"})", R"({"leftToRight": false})"},
      {R"({"leftToRight": 1, "storyDirection": true})", "null"},
      {R"({"storyDirection": "Ltr"})", R"({"storyDirection": "ltr"})"},
      {R"({"tracking": "10", "fontName": 3, "underline": 1})", "null"},
      {R"({"tracking": 10.7})", R"({"tracking": 10})"},
      {R"({"language": "english: us", "justification": "Left"})",
       R"({"language": "english: us", "justification": "Left"})"},
  };
  for (const Case& c : cases) {
    json written = Written(c.request);
    // A colour writes more than its colour space, so it is cut down to that one key before
    // comparing. The test for the key comes first because assigning through the brackets would
    // create it.
    if (written.contains("strokeColor"))
      written["strokeColor"] = {{"colorSpace", written["strokeColor"]["colorSpace"]}};
    EXPECT_EQ(written, json::parse(c.written)) << c.request;
  }
  // A colour space without channels already counts as a real stroke colour, so the width is kept.
  EXPECT_EQ(Written(R"({"strokeWidth": 2, "strokeColor": {"colorSpace": "RGB"}})")["strokeWidth"], 2.0);
}

// A story "One\rTwo" whose first character has the named style "Bold" and local size 9, and the
// paragraph style "Body".
class TextFeaturesHost : public PluginDocumentTest {
 protected:
  // The story has seven positions: "One" at 0 to 2, the paragraph break at 3 and "Two" at 4 to 6.
  // It runs through two frames, so a change of story direction can be seen to reach more than one.
  // The tracking and fill are set only in the style "Bold", which lets the tests tell local values
  // from inherited ones.
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "text", "name": "t", "uuid": "t", "text": "One\rTwo", "frame": [0, 0],
       "characters": [{"length": 1, "style": "Bold", "size": 9}, {"length": 6, "underline": 2, "strikethrough": 2}]},
      {"type": "text", "name": "t2", "threadAfter": "t", "frame": [0, 50]}]}])",
         R"(, "characterStyles": [{"name": "Bold", "size": 14, "tracking": 5, "fill": {"rgb": [0, 0, 1]}}],
              "paragraphStyles": [{"name": "Body", "justification": 2, "defaultCharacters": {"size": 10}}])");
  }

  // Positions count from the start of the story, and the end is not included, so 0 to 7 covers the
  // whole text.
  static ATE::ITextRange Range(int32_t start, int32_t end) {
    ATE::TextFrameRef frame = nullptr;
    EXPECT_EQ(sAITextFrame->GetTextEngineFrame(Named("t"), &frame), kNoErr);
    return ATE::ITextFrame(frame).GetStory().GetTextRange(start, end);
  }
  // With localOnly only the features set on the text itself are read; without it the values from
  // its styles are filled in.
  static json Read(int32_t start, int32_t end, bool localOnly = true) {
    ATE::ITextRange range = Range(start, end);
    return TextFeatures(range, localOnly).WriteJson();
  }
  // Returns whether every step went through. Features applied before a failing step stay on the
  // text, so a false result does not mean an unchanged story.
  static bool Apply(const char* request, int32_t start = 0, int32_t end = 7) {
    ATE::ITextRange range = Range(start, end);
    return TextFeatures(json::parse(request)).SetTextFeatures(range);
  }
  static const StoryObject& Story() { return *host::ObjectOf(Named("t"))->As<host::TextContent>().story; }
};

// Each name is applied to the whole story and read back from one character, so a name that is
// missing from a lookup or maps to the wrong entry shows up with its number.
TEST_F(TextFeaturesHost, EveryNameOfEveryTableAppliesAndReadsBack) {
  const std::pair<const char*, std::vector<const char*>> tables[] = {
      {"charDirection", {kCharDirectionNames.begin(), kCharDirectionNames.end()}},
      {"baselineOption", {kBaselineOptionNames.begin(), kBaselineOptionNames.end()}},
      {"strokeJoin", {kStrokeJoinNames.begin(), kStrokeJoinNames.end()}},
      {"kerningType", {kKerningTypeNames.begin(), kKerningTypeNames.end()}},
      {"justification", {kJustificationNames.begin(), kJustificationNames.end()}},
      {"composerEngine", {kComposerEngineNames.begin(), kComposerEngineNames.end()}},
      {"language", {kLanguageNames.begin(), kLanguageNames.end()}},
  };
  for (const auto& [key, names] : tables) {
    for (size_t number = 0; number < names.size(); ++number) {
      ASSERT_TRUE(Apply(json{{key, names[number]}}.dump().c_str()));
      EXPECT_EQ(Read(2, 3)[key], names[number]) << key << " " << number;
    }
  }
  // Reading back alone would not notice a table shifted in both directions. The last names applied
  // are still on the text, so their stored numbers fix the tables to the host's numbering.
  EXPECT_EQ(host::LocalCharFeaturesAt(Story(), 2).language, 62);  // the table's last, "Indonesian"
  EXPECT_EQ(host::LocalCharFeaturesAt(Story(), 2).autoKernType, 3);
}

// Direction words match in any case, but the names of baseline, justification and language must
// match exactly. A given leading wins over autoLeading, which is then switched off even if the
// request asked for it.
TEST_F(TextFeaturesHost, AppliedValuesFollowTheirRules) {
  struct Case {
    const char* request;
    const char* read;  // the local features read back from the second character
  };
  const Case cases[] = {
      {R"({"charDirection": "RTL"})", R"({"charDirection": "rtl"})"},
      {R"({"baselineOption": "SubScript", "justification": "Full", "language": "hebrew"})", R"({})"},
      {R"({"leading": 12, "autoLeading": true})", R"({"leading": 12.0, "autoLeading": false})"},
      {R"({"autoLeading": true})", R"({"autoLeading": true})"},
      {R"({"strikethrough": true, "underline": false})", R"({"strikethrough": true, "underline": false})"},
      {R"({"leftToRight": "rtl", "firstLineIndent": 4, "everyLineComposer": false})",
       R"({"leftToRight": false, "firstLineIndent": 4.0, "everyLineComposer": false})"},
      {R"({"overprintFill": true, "overprintStroke": false, "tracking": 40, "rotation": 15,
          "baselineShift": 1, "horizontalScale": 80, "verticalScale": 120})",
       R"({"overprintFill": true, "overprintStroke": false, "tracking": 40, "rotation": 15.0,
          "baselineShift": 1.0, "horizontalScale": 80.0, "verticalScale": 120.0})"},
  };
  // The fixture sets underline and strikethrough on this character, so every case is expected on
  // top of them and not on an empty record.
  const json before = Read(1, 2);  // underline at position 2 reads true, strikethrough there false
  EXPECT_EQ(before["underline"], true);
  EXPECT_EQ(before["strikethrough"], false);
  // The saved text tells below whether a case changed the document at all.
  const std::string saved = Saved();
  for (const Case& c : cases) {
    host::App().documents.BeginRequest();
    ASSERT_TRUE(Apply(c.request));
    host::App().documents.EndRequest();
    json expected = before;
    // Only the keys named by the case are replaced. The comparison covers the whole record, so a
    // side effect on any other feature fails too.
    expected.update(json::parse(c.read));
    EXPECT_EQ(Read(1, 2), expected) << c.request;
    // Undo returns the text to its first state for the next case. After a case that changed
    // nothing, it would not be this case's step that is undone.
    if (Saved() != saved) {  // names that match nothing change nothing
      ASSERT_EQ(sAIDocument->Undo(), kNoErr);
    }
  }
}

// Giving a real colour also switches its paint on, since a colour on a paint that is off would not
// show. The colour space None switches the paint off.
TEST_F(TextFeaturesHost, ColoursSwitchPaintsAndAStrokeWidthOfZeroSwitchesTheStrokeOff) {
  ASSERT_TRUE(Apply(R"({"fillColor": {"colorSpace": "RGB", "channel_1": 255}, "strokeColor": {"colorSpace": "Gray",
                        "channel_1": 100}, "strokeWidth": 2})"));
  host::CharFeatures local = host::LocalCharFeaturesAt(Story(), 3);
  EXPECT_EQ(local.fill, true);
  EXPECT_EQ(local.stroke, true);
  EXPECT_EQ(local.lineWidth, 2);
  EXPECT_EQ(Read(3, 4)["fillColor"]["colorSpace"], "RGB");
  EXPECT_EQ(Read(3, 4)["strokeWidth"], 2.0);

  // The stroke colour here is a real one, so it is the width 0 alone that turns the stroke off.
  ASSERT_TRUE(
      Apply(R"({"fillColor": {"colorSpace": "None"}, "strokeColor": {"colorSpace": "RGB"}, "strokeWidth": 0})"));
  local = host::LocalCharFeaturesAt(Story(), 3);
  EXPECT_EQ(local.fill, false);
  EXPECT_EQ(local.stroke, false);
  EXPECT_EQ(local.lineWidth, 2);  // the width stays; the stroke is off
}

TEST_F(TextFeaturesHost, LocalEffectiveAndNamedStyleFeatures) {
  // Only the first character has size 9 and the style "Bold", yet the whole range reports them: a
  // mixed range is described by its start.
  const json local = Read(0, 7);
  EXPECT_EQ(local["fontSize"], 9.0);
  // The tracking of 5 belongs to the named style, so it is not local.
  EXPECT_FALSE(local.contains("tracking"));
  EXPECT_EQ(local["charStyle"], "Bold");
  EXPECT_EQ(local["storyDirection"], "ltr");
  EXPECT_FALSE(local.contains("paraStyle"));
  // The same range with its styles resolved: tracking and fill now come from "Bold".
  const json effective = Read(0, 7, false);
  EXPECT_EQ(effective["fontSize"], 9.0);  // local over the style's 14
  EXPECT_EQ(effective["tracking"], 5);
  EXPECT_EQ(effective["fillColor"]["colorSpace"], "RGB");

  // The second argument chooses the list the name is looked up in, true for character styles and
  // false for paragraph styles.
  EXPECT_EQ(TextFeatures("Bold", true).WriteJson()["fontSize"], 14.0);
  const json body = TextFeatures("Body", false).WriteJson();
  EXPECT_EQ(body, json::parse(R"({"justification": "center"})"));  // no size from its default characters
  // Style names are case-sensitive and the two kinds are kept apart, so neither lookup finds a
  // style and the record stays empty.
  EXPECT_FALSE(TextFeatures("bold", true).Check());
  EXPECT_FALSE(TextFeatures("Body", true).Check());
}

// The range is the "w" of the second paragraph. The unknown character style is passed over without
// failing the call, so the features beside it still apply. The change is in place again after the
// redo, which lets the reads below check it.
TEST_F(TextFeaturesHost, TextFeaturesApplyStylesParagraphsCharactersAndDirectionUndoably) {
  ExpectUndoAndRedo([] {
    EXPECT_TRUE(Apply(R"({"paraStyle": "Body", "charStyle": "Nope", "tracking": 7, "storyDirection": "rtl",
                          "justification": "right"})",
                      5, 6));
  });
  const json read = Read(5, 6, false);
  EXPECT_EQ(read["paraStyle"], "Body");
  EXPECT_EQ(read["justification"], "right");  // local over the style
  EXPECT_EQ(read["tracking"], 7);
  EXPECT_EQ(read["storyDirection"], "rtl");
  EXPECT_FALSE(read.contains("charStyle"));
  // The brackets give null for a key that was not written, so null here means that no local
  // justification exists.
  EXPECT_EQ(Read(0, 1)["justification"], nullptr);  // the first paragraph is untouched
  EXPECT_EQ(Read(0, 1)["storyDirection"], "rtl");   // the story's frames all turn

  // The failure comes after the character style was applied and before the character features.
  // "Bold" is therefore kept while the tracking stays at 7 instead of 99, and the call reports
  // false.
  Fail("ATE TextRange Suite", "CountParagraphs");
  EXPECT_FALSE(Apply(R"({"charStyle": "Bold", "tracking": 99})", 5, 6));
  host::App().faults.Clear();
  EXPECT_EQ(Read(5, 6)["charStyle"], "Bold");
  EXPECT_EQ(Read(5, 6)["tracking"], 7);
}

// The flag decides whether character features travel with the paragraph features as their
// defaults: with true the size 10 arrives beside the justification, with false it is left out.
TEST_F(TextFeaturesHost, ParagraphFeaturesCanCarryDefaultCharacterFeatures) {
  ATE::IParaFeatures features;
  TextFeatures(json::parse(R"({"fontSize": 10, "justification": "full"})")).SetParaFeatures(features, true);
  bool assigned = false;
  EXPECT_EQ(features.GetDefaultCharFeatures(&assigned).GetFontSize(&assigned), 10);
  EXPECT_EQ(features.GetJustification(&assigned), ATE::kFullJustifyLastLineFull);
  ATE::IParaFeatures without;
  TextFeatures(json::parse(R"({"fontSize": 10})")).SetParaFeatures(without, false);
  // Only the flag matters here, so the returned features are ignored. It must become false, since
  // nothing was stored as a default.
  without.GetDefaultCharFeatures(&assigned);
  EXPECT_FALSE(assigned);
}

}  // namespace
