// The kernels that fit text by its font sizes, in DejaVu Sans (12 pt unless a run says otherwise):
// "aaa bbb ccc" is 72 pt wide, so a frame 60 pt wide sets it on two lines; lines need 13.97 pt.
#include <new>
#include <string>
#include <vector>

#include "AIATETextUtil.h"
#include "AITextFrame.h"
#include "ATETextLines.h"
#include "ATETextRuns.h"
#include "art/ArtEnumeration.h"
#include "art/TextRanges.h"
#include "model/text/Story.h"
#include "model/text/StoryCharacters.h"
#include "plugin_document_fixture.h"
#include "runtime/Faults.h"
#include "text/AutoSizeCheck.h"
#include "text/FrameFitting.h"
#include "text/ParagraphFitting.h"
#include "text/TextScaling.h"

namespace {

// Each text stands for one situation: "two" wraps onto two lines, "sized" mixes sizes and leading,
// "low" is too low for even one line, and "long" has room for one line of many. "vast" can be
// doubled again and again and still fit.
const char* kTexts = R"([{"art": [
  {"type": "text", "name": "two", "text": "aaa bbb ccc", "frame": [0, 100, 60, 0]},
  {"type": "text", "name": "sized", "text": "abcd", "frame": [100, 100, 200, 0],
   "characters": [{"length": 1, "size": 10, "autoLeading": false, "leading": 12}, {"length": 1, "size": 14},
                  {"length": 2}]},
  {"type": "text", "name": "paragraphs", "text": "aa\rbb", "frame": [200, 100, 300, 0]},
  {"type": "text", "name": "low", "text": "aaa", "frame": [300, 100, 400, 90]},
  {"type": "text", "name": "long", "text": "aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk lll mmm", "frame": [400, 100, 460, 80]},
  {"type": "text", "name": "vast", "text": "a", "frame": [0, 10000000, 10000000, 0]},
  {"type": "text", "name": "empty", "text": "", "frame": [500, 100, 600, 0]},
  {"type": "text", "name": "grows", "text": "a\rb", "frame": [600, 100, 700, 90], "autoSize": true},
  {"type": "text", "name": "point", "text": "x", "frame": [0, 0]},
  {"type": "path", "name": "box", "points": [[0, 0], [10, 0], [10, 10]], "closed": true}
]}])";

// Every test starts from a newly opened document. The kernels are called on a story's range, and
// the results are read from the host's model.
class FittingKernelsTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kTexts);
  }
  static ATE::ITextRange Story(const char* name) {
    ATE::ITextRange range;
    int key = 0;
    EXPECT_TRUE(ArtToTextRange(Named(name), range, key));
    return range;
  }
  static const StoryObject& Model(const char* name) {
    return *host::ObjectOf(Named(name))->As<host::TextContent>().story;
  }
  static double SizeAt(const char* name, int32_t position) {
    return host::EffectiveCharFeaturesAt(Model(name), position).fontSize.value_or(0);
  }
  // Returns a copy, so runs taken before a call can be compared with those after it.
  static host::CharRuns Runs(const char* name) { return Model(name).characters; }
  // The ASSERT leaves only this helper when it fails; the calling test goes on.
  static void ExpectShownWholeOn(const char* name, int32_t maxLines) {
    int32_t lines = 0;
    bool allVisible = false;
    ASSERT_TRUE(CountLines(Story(name), lines, allVisible));
    EXPECT_LE(lines, maxLines);
    EXPECT_TRUE(allVisible);
  }
};

TEST_F(FittingKernelsTest, EveryCharactersSizeIsReadAndScaled) {
  double smallest = 0, largest = 0;
  // The range holds 10, 14 and the default 12 pt, so the extremes come from its first two
  // characters.
  ASSERT_TRUE(GetMinMaxFontSize(Story("sized"), smallest, largest));
  EXPECT_EQ(smallest, 10);
  EXPECT_EQ(largest, 14);
  EXPECT_FALSE(GetMinMaxFontSize(Story("empty"), smallest, largest));

  const host::CharRuns before = Runs("sized");
  // A factor must be above 0; others are refused before a run is touched.
  EXPECT_FALSE(ScaleTextRange(Story("sized"), 0));
  EXPECT_FALSE(ScaleTextRange(Story("sized"), -1));
  EXPECT_EQ(Runs("sized"), before);

  ASSERT_TRUE(ScaleTextRange(Story("sized"), 2.0));
  const StoryObject& story = Model("sized");
  EXPECT_EQ(host::EffectiveCharFeaturesAt(story, 0).fontSize, 20);
  EXPECT_EQ(host::EffectiveCharFeaturesAt(story, 0).leading, 24);
  EXPECT_EQ(host::EffectiveCharFeaturesAt(story, 1).fontSize, 28);
  EXPECT_EQ(host::EffectiveCharFeaturesAt(story, 3).fontSize, 24);  // the default 12 pt
  // Only leading that was set is scaled: character 0 goes from 12 to 24, while this one had none
  // and gets none.
  EXPECT_FALSE(host::EffectiveCharFeaturesAt(story, 1).leading.has_value());
  // Each suspension of reflow during the scaling must have been lifted again by the time it
  // returns.
  EXPECT_EQ(story.reflowSuspensions, 0);
}

TEST_F(FittingKernelsTest, LinesAreCountedInTheFirstFrame) {
  const struct {
    const char* name;
    int32_t lines;
    bool allVisible;
  } cases[] = {{"two", 2, true}, {"long", 1, false}, {"paragraphs", 2, true}};
  // "long" has more text than its frame can show, and only the one line that fits is counted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t lines = -1;
    // Both results start out wrong on purpose, so a call that returns true without setting them
    // fails the test.
    bool allVisible = !c.allVisible;
    ASSERT_TRUE(CountLines(Story(c.name), lines, allVisible));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(allVisible, c.allVisible);
  }
  int32_t lines = 0;
  bool allVisible = false;
  EXPECT_FALSE(CountLines(Story("low"), lines, allVisible));  // nothing laid out: no frame
  EXPECT_FALSE(CountLines(ATE::ITextRange(), lines, allVisible));
}

TEST_F(FittingKernelsTest, AParagraphIsHalvedUntilItShowsWhole) {
  ASSERT_TRUE(ShrinkParagraphToFrame(Story("long")));
  EXPECT_EQ(SizeAt("long", 0), 3);  // 12, 6, 3
  // The text has 51 characters and can't reach 100 lines, so only its being wholly visible matters
  // here.
  ExpectShownWholeOn("long", 100);
  const host::CharRuns before = Runs("two");
  ASSERT_TRUE(ShrinkParagraphToFrame(Story("two")));  // already shown whole
  EXPECT_EQ(Runs("two"), before);
  // With nothing visible at the start the kernel gives up instead of halving.
  EXPECT_FALSE(ShrinkParagraphToFrame(Story("low")));  // its first character is overset
  EXPECT_EQ(SizeAt("low", 0), 12);
}

TEST_F(FittingKernelsTest, AParagraphGrowsToItsFrameKeepingItsLines) {
  ASSERT_TRUE(FitParagraphWidth(Story("two"), false));
  EXPECT_GT(SizeAt("two", 0), 12);
  ExpectShownWholeOn("two", 2);
  // It ends at most one step of 0.5 % below the largest size that fits.
  ASSERT_TRUE(ScaleTextRange(Story("two"), 1.01));
  int32_t lines = 0;
  bool allVisible = false;
  ASSERT_TRUE(CountLines(Story("two"), lines, allVisible));
  // Going past the limit shows either as a third line or as text that no longer fits the frame.
  EXPECT_FALSE(lines <= 2 && allVisible);

  ASSERT_TRUE(FitParagraphWidth(Story("long"), true));  // shrink only: halved, not grown back
  EXPECT_EQ(SizeAt("long", 0), 3);
}

TEST_F(FittingKernelsTest, AParagraphFitsWithinAGivenNumberOfLines) {
  // "two" on one line must end just below 12 x 60 / 72 = 10 pt. Given three lines it may grow, and
  // "long" has to shrink to get onto two.
  const struct {
    const char* name;
    uint64_t lines;
    double smallest;
    double largest;
  } cases[] = {{"two", 1, 9.5, 10}, {"two", 3, 12, 40}, {"long", 2, 1, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.lines));
    // "two" appears twice, and the second fit must not start from the size the first one left.
    Open(kTexts);
    ASSERT_TRUE(FitParagraphWidth(Story(c.name), c.lines, false));
    EXPECT_GT(SizeAt(c.name, 0), c.smallest);
    EXPECT_LT(SizeAt(c.name, 0), c.largest);
    ExpectShownWholeOn(c.name, int32_t(c.lines));
  }
  Open(kTexts);
  const host::CharRuns before = Runs("two");
  // With shrinking only, text that already keeps to the given lines is left alone, though it has
  // room to grow.
  ASSERT_TRUE(FitParagraphWidth(Story("two"), 2, true));  // already within: nothing changes
  EXPECT_EQ(Runs("two"), before);
}

TEST_F(FittingKernelsTest, AFailedFittingGivesTheTextBackItsSizes) {
  const host::CharRuns vast = Runs("vast");
  // Still fitting after 16 doublings: the text does not stay at 65536 times its size.
  EXPECT_FALSE(FitParagraphWidth(Story("vast"), false));
  EXPECT_FALSE(FitParagraphWidth(Story("vast"), 1, false));
  EXPECT_EQ(Runs("vast"), vast);

  // The fit takes exactly one paragraph: the first text has two and the second has none.
  for (const char* refused : {"paragraphs", "empty"}) {
    SCOPED_TRACE(refused);
    const host::CharRuns before = Runs(refused);
    EXPECT_FALSE(FitParagraphWidth(Story(refused), false));
    EXPECT_FALSE(FitParagraphWidth(Story(refused), 2, false));
    EXPECT_EQ(Runs(refused), before);
  }
  // Zero lines are refused here, whereas a FitText request with "lines" at 0 keeps the paragraph's
  // own line count.
  EXPECT_FALSE(FitParagraphWidth(Story("two"), 0, false));

  // A scaling that fails after the text was halved once.
  const host::CharRuns before = Runs("long");
  // The 1 lets the first call through, so the halving to 6 pt is made and the next one fails.
  host::App().faults.Add({kATETextRangeSuite.name, "ReplaceOrAddLocalCharFeatures", kCantHappenErr, 1, -1});
  EXPECT_FALSE(ShrinkParagraphToFrame(Story("long")));
  EXPECT_FALSE(FitParagraphWidth(Story("long"), false));
  host::App().faults.Clear();
  EXPECT_EQ(Runs("long"), before);

  // A scaling that fails halfway through a range, after its first run was scaled.
  const host::CharRuns sized = Runs("sized");
  host::App().faults.Add({kATETextRangeSuite.name, "ReplaceOrAddLocalCharFeatures", kCantHappenErr, 1, -1});
  EXPECT_FALSE(ScaleTextRange(Story("sized"), 2.0));
  host::App().faults.Clear();
  // Scaling a range on its own undoes nothing: the first run is at 20 pt and the second still at
  // 14. Callers that need all or nothing must restore the sizes themselves.
  EXPECT_EQ(SizeAt("sized", 0), 20);
  EXPECT_EQ(SizeAt("sized", 1), 14);
  // Reopened because the failed scaling above left the story half changed.
  Open(kTexts);
  host::App().faults.Add({kATETextRangeSuite.name, "ReplaceOrAddLocalCharFeatures", kCantHappenErr, 1, -1});
  EXPECT_FALSE(FitParagraphWidth(Story("sized"), false));
  host::App().faults.Clear();
  // Unlike the bare scaling, the fit puts back the run that was already scaled.
  EXPECT_EQ(Runs("sized"), sized);
}

TEST_F(FittingKernelsTest, AutoSizeIsTestedOnACopyThatIsDisposedOf) {
  // The object count shows a copy left in the document, and the saved text shows changes to the
  // original.
  const size_t objects = GetAllObjects(true).size();
  const std::string saved = Saved();
  const struct {
    const char* name;
    bool checked;
    bool autoSize;
  } cases[] = {{"grows", true, true}, {"two", true, false}, {"point", false, false}, {"box", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool autoSize = !c.autoSize;
    EXPECT_EQ(CheckTextForAutoSize(Named(c.name), autoSize), c.checked);
    // For point text and paths the check returns false and its answer has no meaning, so it isn't
    // looked at.
    if (c.checked) {
      EXPECT_EQ(autoSize, c.autoSize);
    }
  }
  EXPECT_EQ(GetAllObjects(true).size(), objects);
  EXPECT_EQ(Saved(), saved);
  // Having nothing to dispose of counts as success.
  EXPECT_TRUE(DisposeTemporaryTextStory(nullptr, {}));
}

// Suite tables whose one function throws what no text engine throws, in place of the host's.
template <typename Suite>
class ThrowingSuite {
 public:
  // The host's table is remembered before the global pointer is turned to the changed one. The
  // pointer is held by reference, so the destructor can put the host's table back at the end of
  // the scope, even if the test leaves it early.
  ThrowingSuite(const Suite*& global, Suite changed) : global_(global), host_(global), changed_(changed) {
    global_ = &changed_;
  }
  ~ThrowingSuite() { global_ = host_; }
  // The global points into this object, so a copy would put the host's table back a second time,
  // possibly too early.
  ThrowingSuite(const ThrowingSuite&) = delete;
  ThrowingSuite& operator=(const ThrowingSuite&) = delete;

 private:
  const Suite*& global_;
  const Suite* host_;
  Suite changed_;
};

// Being noreturn, it lets the lambdas below promise an AIErr without returning one.
[[noreturn]] void Throw() { throw std::bad_alloc(); }

// The kernels answer false for any exception, and the autosize check's copy goes all the same.
TEST_F(FittingKernelsTest, AnyExceptionIsAFailedKernelAndLeavesNoCopy) {
  const size_t objects = GetAllObjects(true).size();
  double smallest = 0, largest = 0;
  int32_t lines = 0;
  bool allVisible = false, autoSize = false;
  std::vector<AIArtHandle> frames;
  const ATE::ITextRange sized = Story("sized");
  {
    // Starts from the host's table, so every function but the replaced one still works.
    ATETextRunsSuite runs = *sATETextRuns;
    runs.CountRuns = [](ATE::TextRangeRef, int32_t*) -> AIErr { Throw(); };
    const ThrowingSuite throwing(sATETextRuns, runs);
    EXPECT_FALSE(GetMinMaxFontSize(sized, smallest, largest));
    EXPECT_FALSE(ScaleTextRange(sized, 2.0));
  }
  {
    ATETextLinesSuite textLines = *sATETextLines;
    textLines.CountLines = [](ATE::TextFrameRef, int32_t*) -> AIErr { Throw(); };
    const ThrowingSuite throwing(sATETextLines, textLines);
    // The range is looked up while the changed table is in place, so a failure there would show as
    // a failed lookup and not as a failed count.
    EXPECT_FALSE(CountLines(Story("two"), lines, allVisible));
  }
  {
    AITextFrameSuite textFrames = *sAITextFrame;
    textFrames.GetTextEngineFrame = [](AIArtHandle, ATE::TextFrameRef*) -> AIErr { Throw(); };
    const ThrowingSuite throwing(sAITextFrame, textFrames);
    EXPECT_FALSE(GetTextStoryFrames(Named("two"), frames));
    EXPECT_FALSE(CheckTextForAutoSize(Named("grows"), autoSize));
  }
  // Counted after the host's tables are back, this shows that the failed autosize check left no
  // object behind.
  EXPECT_EQ(GetAllObjects(true).size(), objects);
}

}  // namespace
