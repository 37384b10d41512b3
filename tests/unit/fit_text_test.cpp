// Fitting whole documents' text with FitText, in DejaVu Sans 12 pt unless a run says otherwise:
// "aaa bbb ccc" is 72 pt wide, a line needs 13.97 pt and lines are 14.4 pt apart.
#include <string>

#include <nlohmann/json.hpp>

#include "AITextFrame.h"
#include "art/ArtBounds.h"
#include "art/TextRanges.h"
#include "base/TolvUtilsPlugin.h"
#include "model/text/Story.h"
#include "model/text/StoryCharacters.h"
#include "plugin_file_path_fixture.h"
#include "text/FitText.h"
#include "text/ParagraphFitting.h"

namespace {

using nlohmann::json;

// Each test opens a document, sends FitText a JSON request and then checks both the reply and the
// text itself. The plugin object is a member, so it outlives TearDown, where the global pointer to
// it is cleared.
class FitTextTest : public PluginModuleTest {
 protected:
  void SetUp() override {
    PluginModuleTest::SetUp();
    gPlugin = &plugin_;
  }
  void TearDown() override {
    gPlugin = nullptr;
    PluginModuleTest::TearDown();
  }

  // Takes the art objects as a comma-separated list without brackets and puts them on a single
  // layer.
  static void OpenArt(const std::string& art) { Open(R"([{"art": [)" + art + "]}]"); }
  // Parses the reply, so comparisons don't depend on the order of its keys. Exceptions from
  // FitText pass through to the caller.
  static json Fit(const json& request) { return json::parse(FitText(request.dump()).text); }
  static json Reply(const std::string& error) { return {{"eventType", "text"}, {"tagSearch", ""}, {"error", error}}; }
  // Reads the size from the host's own story model, so the result doesn't rest on the plugin code
  // under test. Positions count characters from 0, paragraph ends included.
  static double SizeAt(const char* name, int32_t position) {
    const StoryObject& story = *host::ObjectOf(Named(name))->As<host::TextContent>().story;
    return host::EffectiveCharFeaturesAt(story, position).fontSize.value_or(0);
  }
  // A failed lookup is reported with EXPECT because ASSERT can't be used in a function that
  // returns a value; the test then goes on with the range as it is.
  static ATE::ITextRange Story(const char* name) {
    ATE::ITextRange range;
    int key = 0;
    EXPECT_TRUE(ArtToTextRange(Named(name), range, key));
    return range;
  }
  // Also expects the whole text to be visible, which is why some tests call it without using the
  // count.
  static int32_t Lines(const char* name) {
    int32_t lines = 0;
    bool allVisible = false;
    EXPECT_TRUE(CountLines(Story(name), lines, allVisible));
    EXPECT_TRUE(allVisible) << name;
    return lines;
  }
  // Measures the text frame's path rather than the text in it, so the height changes only when the
  // frame itself does. A path that can't be measured gives 0.
  static double FrameHeight(const char* name) {
    AIArtHandle path = nullptr;
    EXPECT_EQ(sAITextFrame->GetPathObject(Named(name), &path), kNoErr);
    const AIDoubleRect bounds = ReadArtBounds(path, false).value_or(AIDoubleRect{});
    return bounds.top - bounds.bottom;
  }

  TolvUtilsPlugin plugin_{nullptr};
};

// A successful reply has no "error" key, and "tagSearch" comes back empty when the request had
// none.
const json kFitted = {{"eventType", "text"}, {"tagSearch", ""}};

constexpr const char* kWide = R"({"type": "text", "name": "wide", "text": "aaa bbb ccc", "frame": [0, 100, 200, 0]})";

TEST_F(FitTextTest, RequestsThatFitNothingSayWhyAndChangeNothing) {
  OpenArt(std::string(kWide) + R"(,
    {"type": "text", "name": "point", "text": "aaa", "frame": [0, 0]},
    {"type": "text", "name": "grows", "text": "aaa", "frame": [300, 100, 400, 90], "autoSize": true})");
  // The document holds "wide", which could be fitted, so an unchanged save shows that the request
  // was turned down and not that there was nothing to do.
  const std::string before = Saved();
  const struct {
    json request;
    const char* error;
  } cases[] = {
      {json::object(), "Unknown fitting method"},
      {{{"fittingMethod", ""}}, "Unknown fitting method"},
      {{{"fittingMethod", "none"}}, "Unknown fitting method"},
      {{{"fittingMethod", "grow"}}, "Unknown fitting method"},
      {{{"fittingMethod", "fitToFrame"}, {"searchText", "aaa"}, {"mode", -1}}, "Unknown search mode"},
      {{{"fittingMethod", "fitToFrame"}, {"searchText", "aaa"}, {"mode", 6}}, "Unknown search mode"},
      {{{"fittingMethod", "fitToFrame"}, {"searchText", "zzz"}, {"mode", 0}}, "No text to fit found"},
      {{{"fittingMethod", "fitToFrame"}, {"searchText", "aaa"}}, "No text to fit found"},  // no stored template
      {{{"fittingMethod", "fitToFrame"}, {"searchText", "("}, {"regExFlag", "n"}, {"mode", 0}}, "No text to fit found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.dump());
    EXPECT_EQ(Fit(c.request), Reply(c.error));
    EXPECT_EQ(Saved(), before);
  }
  // "uid" and "tagSearch" are handed back even with an error; "uid" is in the reply only if the
  // request had it.
  EXPECT_EQ(Fit({{"fittingMethod", "none"}, {"uid", "u"}, {"tagSearch", "x"}}),
            json({{"eventType", "text"}, {"uid", "u"}, {"tagSearch", "x"}, {"error", "Unknown fitting method"}}));
  // A key of another type than its own is refused before anything changes.
  for (const json& request :
       {json{{"fittingMethod", "fitToFrame"}, {"tagSearch", 1}}, json{{"fittingMethod", 1}},
        json{{"fittingMethod", "fitToFrame"}, {"lines", "1"}}, json{{"fittingMethod", "fitToFrame"}, {"lines", true}},
        json{{"fittingMethod", "fitToFrame"}, {"minFontSize", true}},
        json{{"fittingMethod", "fitToFrame"}, {"allText", 1}},
        json{{"fittingMethod", "fitToFrame"}, {"searchText", 42}},
        json{{"fittingMethod", "fitToFrame"}, {"searchText", "aaa"}, {"mode", "0"}},
        json{{"fittingMethod", "fitToFrame"}, {"searchText", "aaa"}, {"regExFlag", true}}}) {
    // The type error reaches the caller as an exception instead of an error reply, and the
    // document must still be as it was.
    EXPECT_THROW(Fit(request), json::type_error) << request;
    EXPECT_EQ(Saved(), before) << request;
  }

  // Point text and frames that grow with their text are never fitted.
  OpenArt(R"({"type": "text", "name": "point", "text": "aaa", "frame": [0, 0]},
    {"type": "text", "name": "grows", "text": "aaa", "frame": [300, 100, 400, 90], "autoSize": true},
    {"type": "path", "name": "box", "rect": [0, 10, 10, 0]})");
  const std::string noText = Saved();
  EXPECT_EQ(Fit({{"fittingMethod", "fitToFrame"}}), Reply("No text to fit found"));
  EXPECT_EQ(Saved(), noText);
}

TEST_F(FitTextTest, WholeStoriesGrowAndShrinkToTheirFrames) {
  const std::string art = std::string(kWide) + R"(,
    {"type": "text", "name": "spills", "text": "aaa bbb ccc ddd eee fff ggg hhh iii jjj", "frame": [300, 100, 360, 80]},
    {"type": "text", "name": "two", "text": "aa\rbb", "frame": [400, 100, 500, 0]})";
  OpenArt(art);
  // Both stories of one paragraph fit; the story of two paragraphs can't be fitted and keeps its size.
  EXPECT_EQ(Fit({{"fittingMethod", "fitToFrame"}}), Reply("Can't fit a paragraph width"));
  // The text may grow from 72 to 200 pt wide, so to about 12 x 200 / 72 = 33 pt.
  EXPECT_GT(SizeAt("wide", 0), 30);
  EXPECT_EQ(Lines("wide"), 1);
  // The frame is 20 pt high: one line of 13.97 pt fits, a second would need 28.37 pt, so the text
  // has to shrink.
  EXPECT_LT(SizeAt("spills", 0), 12);
  Lines("spills");
  EXPECT_EQ(SizeAt("two", 0), 12);

  OpenArt(art);
  EXPECT_EQ(Fit({{"fittingMethod", "shrinkToFrame"}}), Reply("Can't fit a paragraph width"));
  // The text has room to grow, but this method only makes text smaller.
  EXPECT_EQ(SizeAt("wide", 0), 12);
  EXPECT_LT(SizeAt("spills", 0), 12);
  Lines("spills");
}

TEST_F(FitTextTest, LinesSetHowManyLinesAParagraphTakes) {
  const char* narrow = R"({"type": "text", "name": "narrow", "text": "aaa bbb ccc", "frame": [0, 100, 60, 0]})";
  // On one line the 72 pt of text must go into 60 pt, so the size can be at most 12 x 60 / 72 = 10
  // pt. Without a positive number the paragraph keeps the two lines it has and grows on them.
  const struct {
    json lines;
    int32_t expected;
    bool grows;  // on one line the text must get smaller than its 12 pt
  } cases[] = {{nullptr, 2, true}, {-1, 2, true}, {0, 2, true}, {1, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.dump());
    OpenArt(narrow);
    json request = {{"fittingMethod", "fitToFrame"}};
    // A null case leaves the key out of the request instead of sending a null.
    if (!c.lines.is_null()) request["lines"] = c.lines;
    EXPECT_EQ(Fit(request), kFitted);
    EXPECT_EQ(Lines("narrow"), c.expected);
    EXPECT_EQ(SizeAt("narrow", 0) > 12, c.grows);
  }
}

TEST_F(FitTextTest, SizeLimitsGiveBackTheSizesBeforeFitting) {
  // Fitted to its frame the story would be about 33 pt; its first character starts at 10 pt.
  const char* sized = R"({"type": "text", "name": "wide", "text": "aaa bbb ccc", "frame": [0, 100, 200, 0],
    "characters": [{"length": 1, "size": 10}, {"length": 10}]})";
  // Limits of 0 and -1 count as no limit. A size of about 33 pt is below a minimum of 40 and above
  // a maximum of 20, so those fits are undone. With a search text the error names the paragraph,
  // unless "allText" asks for whole stories.
  const struct {
    json limits;
    json reply;
    bool fitted;
  } cases[] = {
      {{{"minFontSize", 20}, {"maxFontSize", 40}}, kFitted, true},
      {{{"minFontSize", 0}, {"maxFontSize", -1}}, kFitted, true},
      {{{"minFontSize", 40}}, Reply("Can't fit a text range"), false},
      {{{"maxFontSize", 20}}, Reply("Can't fit a text range"), false},
      {{{"maxFontSize", 20}, {"searchText", "bbb"}, {"mode", 0}}, Reply("Can't fit a paragraph width"), false},
      {{{"maxFontSize", 20}, {"searchText", "bbb"}, {"mode", 0}, {"allText", true}},
       Reply("Can't fit a text range"),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limits.dump());
    OpenArt(sized);
    json request = c.limits;
    request["fittingMethod"] = "fitToFrame";
    EXPECT_EQ(Fit(request), c.reply);
    if (c.fitted) {
      // Character 1 is checked because character 0 keeps its ratio of 10 to 12 and would reach
      // only about 28 pt.
      EXPECT_GT(SizeAt("wide", 1), 30);
      continue;
    }
    // The two sizes come back separately, 10 and 12 pt, and not as one size for the whole story.
    EXPECT_NEAR(SizeAt("wide", 0), 10, 1e-9);
    EXPECT_NEAR(SizeAt("wide", 1), 12, 1e-9);
  }
}

TEST_F(FitTextTest, FoundParagraphsAreFittedByThemselves) {
  // The second paragraph of "story" is found; "other" holds no match and stays as it is.
  const char* art = R"({"type": "text", "name": "story", "text": "aaa\rbbb ccc", "frame": [0, 100, 200, 0]},
    {"type": "text", "name": "other", "text": "aaa bbb", "frame": [300, 100, 500, 0]})";
  const struct {
    json search;
    bool grows;
  } cases[] = {
      {{{"searchText", "ccc"}, {"mode", 0}}, true},
      {{{"searchText", "c{3}"}, {"mode", 5}, {"regExFlag", "n"}}, true},
      {{{"searchText", "ccc"}, {"mode", 0}, {"fittingMethod", "fitFrameToText"}}, true},  // may grow, frames stay
      {{{"searchText", "ccc"}, {"mode", 0}, {"fittingMethod", "shrinkToFrame"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search.dump());
    OpenArt(art);
    const double height = FrameHeight("story");
    json request = {{"fittingMethod", "fitToFrame"}};
    // The case's keys replace those set above, so a case may bring its own fitting method.
    request.update(c.search);
    EXPECT_EQ(Fit(request), kFitted);
    EXPECT_EQ(SizeAt("story", 0), 12);
    // Position 4 is the first "b": "aaa" takes 0 to 2 and the paragraph end takes 3.
    EXPECT_EQ(SizeAt("story", 4) > 12, c.grows);
    EXPECT_EQ(SizeAt("other", 0), 12);
    EXPECT_EQ(FrameHeight("story"), height);
  }
  // Mode 4 takes every story whole, whatever the search text.
  OpenArt(art);
  // "story" is taken whole, and its two paragraphs can't be fitted together. That error doesn't
  // keep "other" from being fitted.
  EXPECT_EQ(Fit({{"fittingMethod", "fitToFrame"}, {"searchText", "zzz"}, {"mode", 4}}),
            Reply("Can't fit a paragraph width"));
  EXPECT_EQ(SizeAt("story", 4), 12);
  EXPECT_GT(SizeAt("other", 0), 12);
}

TEST_F(FitTextTest, FramesFitTheirStories) {
  OpenArt(R"({"type": "text", "name": "three", "text": "1\r2\r3", "frame": [0, 100, 50, 0]},
    {"type": "text", "name": "on-path", "text": "along", "path": {"type": "path", "points": [[0, 0], [50, 0]]}})");
  EXPECT_EQ(Fit({{"fittingMethod", "fitFrameToText"}}), Reply("Can't fit a frame to text"));
  // Three lines need 13.97 + 2 x 14.4 = 42.77 pt. The text on a path has no frame to fit and
  // causes the error, but "three" is fitted all the same.
  EXPECT_NEAR(FrameHeight("three"), 42.77, 0.01);
  EXPECT_EQ(SizeAt("three", 0), 12);
}

}  // namespace
