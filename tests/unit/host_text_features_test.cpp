/*
 * Checks the look of text, from the runs in the host's model up to the text engine classes that a
 * plug-in calls. Most tests open one styled story, change it through a text range, and then look
 * at the model or the saved JSON, so that both sides are held to the same result. A story keeps
 * its characters as runs of equal look, whose lengths must add up to the text, and has local
 * features lying over named styles. Changes are undone and redone on the way, in steps that follow
 * the requests they were made in. The last test gives the reader broken runs, paragraphs and
 * styles.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIAppContext.h"
#include "AITextFrame.h"
#include "AIUndo.h"
#include "TextEngine.h"
#include "model/text/ParagraphFeatures.h"
#include "model/text/StoryCharacters.h"
#include "model/text/StoryEdits.h"
#include "plugin_document_fixture.h"

namespace {

// A story of three paragraphs, "One\r" [0, 4), "Two\r" [4, 8), "Three" [8, 13), threaded into a
// second frame; named styles to give its characters and paragraphs.
const char* kStyledLayers = R"([{"art": [
  {"type": "text", "name": "t", "uuid": "t", "text": "One\rTwo\rThree", "frame": [0, 0],
   "characters": [{"length": 4, "style": "Bold", "size": 9}, {"length": 9, "font": "DejaVuSans"}],
   "paragraphs": [{"style": "Body", "firstLineIndent": 6}]},
  {"type": "text", "name": "t2", "threadAfter": "t", "frame": [0, 50]}]}])";
// The styles disagree with the local features on purpose: "Bold" has size 14 where the text says
// 9, and "Body" indents by 12 where the paragraph says 6. A test can thus tell which of the two a
// value came from.
const char* kStyles = R"(,
  "characterStyles": [{"name": "Bold", "font": "DejaVuSans-Bold", "size": 14, "fill": {"rgb": [1, 0, 0]}}],
  "paragraphStyles": [{"name": "Body", "justification": 6, "firstLineIndent": 12}])";

class HostTextFeaturesTest : public PluginDocumentTest {
 protected:
  // Each test of this fixture starts from the styled story. One that needs another text opens it
  // on top of this.
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kStyledLayers, kStyles);
  }

  // Goes through the classes a plug-in uses, while Model() below reads the same story directly in
  // the host. Tests change it by one road and check it by the other.
  static ATE::IStory Story() { return ATE::ITextFrame(ObjectOf("t")).GetStory(); }
  static ATE::ITextRange Range(int32_t start, int32_t end) { return Story().GetTextRange(start, end); }
  static ATE::TextFrameRef ObjectOf(const char* name) {
    ATE::TextFrameRef frame = nullptr;
    EXPECT_EQ(sAITextFrame->GetTextEngineFrame(Named(name), &frame), kNoErr);
    return frame;
  }
  // Needs a current document with a text frame named "t". The story is returned as const, as the
  // tests are meant to change it through ranges.
  static const StoryObject& Model() { return *host::ObjectOf(Named("t"))->As<host::TextContent>().story; }
  // Finds the frame by position, as the first art of the first layer, so it fits documents laid
  // out like kStyledLayers.
  static nlohmann::json SavedFrame() { return nlohmann::json::parse(Saved())["layers"][0]["art"][0]; }
};

TEST(CharacterRuns, InsertedCharactersTakeTheLookBeforeThemAndRemovedOnesDropOut) {
  host::CharFeatures big;
  big.fontSize = 20;
  const host::CharRuns runs = {{2, {}, {}}, {3, big, {}}};  // "ab" plain, "cde" big
  struct Case {
    // A removeEnd of -1 marks an insertion; `count` isn't used when removing.
    int32_t at, count, removeEnd;  // insert count at `at`; or, with removeEnd, remove [at, removeEnd)
    std::vector<int32_t> lengths;
  };
  // Removing [1, 3) takes "b" from the first run and "c" from the second, which leaves 1 and 2.
  // Removing [0, 2) empties the first run, and it must vanish rather than stay with length 0.
  const Case cases[] = {
      {0, 1, -1, {3, 3}},  // at the start: the first character's look
      {2, 2, -1, {4, 3}},  // after "b": plain
      {3, 1, -1, {2, 4}},  // inside the big run
      {5, 1, -1, {2, 4}},  // at the end: the last character's look
      {1, 0, 3, {1, 2}},   // across both runs
      {0, 0, 2, {3}},      // a whole run
  };
  for (const Case& c : cases) {
    host::CharRuns edited = runs;
    if (c.removeEnd < 0) host::InsertIntoRuns(edited, c.at, c.count);
    else host::RemoveFromRuns(edited, c.at, c.removeEnd);
    std::vector<int32_t> lengths;
    for (const host::CharRun& run : edited) lengths.push_back(run.length);
    EXPECT_EQ(lengths, c.lengths) << c.at << " " << c.count << " " << c.removeEnd;
  }
  // An empty list has no neighbour to take a look from, so the inserted characters become one
  // plain run.
  host::CharRuns empty;
  host::InsertIntoRuns(empty, 0, 3);
  EXPECT_EQ(empty, host::PlainRuns(3));
}

TEST_F(HostTextFeaturesTest, LocalFeaturesAreReplacedOrAddedOverPartOfAStoryUndoablyAndSaved) {
  // The change is in place again when ExpectUndoAndRedo returns; the checks after it rely on that.
  ExpectUndoAndRedo([&] {
    ATE::ICharFeatures features;
    features.SetTracking(50);
    features.SetStrikethroughPosition(ATE::kStrikethroughAlongEMBox);
    Range(2, 6).ReplaceOrAddLocalCharFeatures(features);
  });
  // `assigned` tells whether the whole range shares one value. It is false when the characters
  // differ and also when none of them has the value, so the number returned means something only
  // when it is true.
  bool assigned = false;
  // Size differs over [2, 6); tracking is the same throughout.
  ATE::ICharFeatures unique = Range(2, 6).GetUniqueLocalCharFeatures();
  EXPECT_EQ(unique.GetTracking(&assigned), 50);
  EXPECT_TRUE(assigned);
  unique.GetFontSize(&assigned);
  EXPECT_FALSE(assigned);
  EXPECT_EQ(Range(0, 2).GetUniqueLocalCharFeatures().GetFontSize(&assigned), 9);
  EXPECT_TRUE(assigned);
  // The characters after the changed range must not have picked up its tracking.
  Range(6, 13).GetUniqueLocalCharFeatures().GetTracking(&assigned);
  EXPECT_FALSE(assigned);

  // The bounds at 2 and 6 cut the runs [0, 4) and [4, 13) into four: [0, 2), [2, 4), [4, 6) and
  // [6, 13). The second keeps its style and size and gains the two new values.
  const nlohmann::json runs = SavedFrame()["characters"];
  ASSERT_EQ(runs.size(), 4u) << runs;
  EXPECT_EQ(runs[1], nlohmann::json::parse(
                         R"({"length": 2, "style": "Bold", "size": 9.0, "strikethrough": 2, "tracking": 50})"));
  const std::string saved = Saved();
  // Clears the application, so the second saving can draw on nothing but the text of the first.
  host::ResetApp();
  host::App().documents.Adopt(host::io::ReadDocument(saved, "saved.json"));
  EXPECT_EQ(Saved(), saved);
}

TEST_F(HostTextFeaturesTest, ChangingAFewCharactersOfManyRunsMergesAndUndoesAsAChangeOfAllRuns) {
  // The sizes alternate, so no two neighbours are alike at first and each join below is caused by
  // the change. Giving "b" size 9, for example, makes "a", "b" and "c" one run of length 3.
  Open(R"([{"art": [{"type": "text", "name": "t", "uuid": "t", "text": "abcdef", "frame": [0, 0],
    "characters": [{"length": 1, "size": 9}, {"length": 1, "size": 10}, {"length": 1, "size": 9},
                   {"length": 1, "size": 10}, {"length": 1, "size": 9}, {"length": 1, "size": 10}]}]}])");
  const host::CharRuns original = Model().characters;
  struct Case {
    int32_t start, end;
    double size;
  };
  const Case cases[] = {
      {1, 2, 9},   // joins both neighbours
      {0, 1, 10},  // the first run, no neighbour before it
      {5, 6, 9},   // the last run, no neighbour after it
      {1, 5, 12},  // across runs
      {0, 6, 9},   // the whole story
      {2, 2, 12},  // nothing
      {3, 4, 10},  // what the character already has
  };
  for (const Case& c : cases) {
    host::CharFeatures size;
    size.fontSize = c.size;
    // The expected runs come from changing a copy of the whole list, apart from the story. The
    // edit made through the range must give the same list, merged in the same way.
    const host::CharRuns expected = host::ChangeRuns(
        original, c.start, c.end, [&](host::CharRun& run) { run.features = host::Overlay(run.features, size); });
    ATE::ICharFeatures features;
    features.SetFontSize(c.size);
    host::App().documents.BeginRequest();
    Range(c.start, c.end).ReplaceOrAddLocalCharFeatures(features);
    host::App().documents.EndRequest();
    EXPECT_EQ(Model().characters, expected) << c.start << " " << c.end;
    // An empty range, or a size the character already has, leaves the runs as they were, so this
    // case has no change of its own to undo.
    if (expected == original) continue;
    ASSERT_EQ(sAIDocument->Undo(), kNoErr);
    EXPECT_EQ(Model().characters, original) << c.start << " " << c.end;
    ASSERT_EQ(sAIDocument->Redo(), kNoErr);
    EXPECT_EQ(Model().characters, expected) << c.start << " " << c.end;
    // Back to the original runs, which the next case takes as its start.
    ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  }
}

// Changes of one story's runs in a row share one record: undo takes the whole series back and
// redo brings it back; a context begun inside the series takes back only the changes after it.
TEST_F(HostTextFeaturesTest, ASeriesOfCharacterChangesUndoesWholeAndContextsSplitIt) {
  const host::CharRuns original = Model().characters;
  // Gives each character a size of its own, 20 for the first and 32 for the last, so no neighbours
  // can merge and every change leaves a run behind.
  const auto sizeEachOf = [](int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
      ATE::ICharFeatures features;
      features.SetFontSize(20 + i);
      Range(i, i + 1).ReplaceOrAddLocalCharFeatures(features);
    }
  };
  const auto sizeAt = [](int32_t position) { return host::LocalCharFeaturesAt(Model(), position).fontSize; };
  // All thirteen changes lie in one request, so the single Undo below must take back the whole
  // series.
  host::App().documents.BeginRequest();
  sizeEachOf(0, 13);
  host::App().documents.EndRequest();
  const host::CharRuns sized = Model().characters;
  ASSERT_EQ(sized.size(), 13u);
  ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  EXPECT_EQ(Model().characters, original);
  ASSERT_EQ(sAIDocument->Redo(), kNoErr);
  EXPECT_EQ(Model().characters, sized);
  // Leaves the original runs for the second half of the test.
  ASSERT_EQ(sAIDocument->Undo(), kNoErr);

  const void* contextSuite = nullptr;
  const void* undoSuite = nullptr;
  ASSERT_EQ(host::App().suites.Acquire(kAIAppContextSuite.name, kAIAppContextSuite.version, &contextSuite), kNoErr);
  ASSERT_EQ(host::App().suites.Acquire(kAIUndoSuite.name, kAIUndoSuite.version, &undoSuite), kNoErr);
  const auto* contexts = static_cast<const AIAppContextSuite*>(contextSuite);
  const auto* undo = static_cast<const AIUndoSuite*>(undoSuite);
  host::App().documents.BeginRequest();
  // The first five changes belong to the request and the other eight to the context pushed after
  // them. UndoChanges must therefore cut the series at position 5, though the changes on both
  // sides touch the same story.
  sizeEachOf(0, 5);
  AIAppContextHandle context = nullptr;
  ASSERT_EQ(contexts->PushAppContext(nullptr, &context), kNoErr);
  sizeEachOf(5, 13);
  // Has to come before the context is popped, as it takes back what was done since the context
  // began.
  ASSERT_EQ(undo->UndoChanges(), kNoErr);
  ASSERT_EQ(contexts->PopAppContext(context), kNoErr);
  host::App().documents.EndRequest();
  // Positions 0 to 4 keep their new sizes, 20 to 24. From 5 on the original runs count again,
  // which there assign no size at all.
  for (int32_t i = 0; i < 13; ++i)
    EXPECT_EQ(sizeAt(i), i < 5 ? std::optional<double>(20 + i) : host::RunAt(original, i)->features.fontSize) << i;
  // What was left of the request is still one step, so one Undo brings the original runs back.
  ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  EXPECT_EQ(Model().characters, original);
}

TEST_F(HostTextFeaturesTest, EffectiveFeaturesLieOverTheNamedStyles) {
  bool assigned = false;
  ATE::ICharFeatures local = Range(0, 1).GetUniqueLocalCharFeatures();
  ATE::ICharFeatures effective = Range(0, 1).GetUniqueCharFeatures();
  EXPECT_EQ(local.GetFontSize(&assigned), 9);
  EXPECT_EQ(effective.GetFontSize(&assigned), 9);  // local over the style's 14
  local.GetFillColor(&assigned);
  EXPECT_FALSE(assigned);
  AIColor fill;
  // The text has no fill of its own, so this red comes from "Bold". The engine hands colours out
  // as paints, which the paint suite turns back into an AIColor.
  ASSERT_EQ(sAIATEPaint->GetAIColor(effective.GetFillColor(&assigned).GetRef(), &fill), kNoErr);
  EXPECT_TRUE(assigned);
  EXPECT_EQ(fill, (AIColor{kRGBColorKind, {1, 0, 0}}));

  // The indent of 6 is the paragraph's own and hides the 12 of "Body". The justification is set in
  // the style alone, so it shows among the effective features and is unassigned among the local
  // ones.
  EXPECT_EQ(Range(0, 1).GetUniqueLocalParaFeatures().GetFirstLineIndent(&assigned), 6);
  EXPECT_EQ(Range(0, 1).GetUniqueParaFeatures().GetJustification(&assigned), ATE::kFullJustifyLastLineFull);
  EXPECT_TRUE(assigned);
  Range(0, 1).GetUniqueLocalParaFeatures().GetJustification(&assigned);
  EXPECT_FALSE(assigned);

  char16_t name[8] = {};
  // Returns the length of the name without its closing zero, for the first style in the range.
  EXPECT_EQ(Range(0, 13).GetFirstCharStyleName(name, 8), 4);
  EXPECT_EQ(std::u16string(name), u"Bold");
  EXPECT_EQ(Range(0, 13).GetFirstParaStyleName(name, 3), 2);  // cut to the buffer, zero included
  EXPECT_EQ(std::u16string(name), u"Bo");
  // These characters have a font but no named style, so the name is empty and its length 0.
  EXPECT_EQ(Range(5, 6).GetFirstCharStyleName(name, 8), 0);

  ATE::ITextRange tail = Range(5, 13);
  EXPECT_THROW(tail.SetNamedCharStyle(u"bold"), ATE::Exception);  // letter case counts
  ExpectUndoAndRedo([&] { tail.SetNamedCharStyle(u"Bold"); });
  // [5, 6) has no size of its own, so the 14 of the newly set style shows through.
  EXPECT_EQ(Range(5, 6).GetUniqueCharFeatures().GetFontSize(&assigned), 14);
}

TEST_F(HostTextFeaturesTest, NamedStylesAreDefinedAndReadByName) {
  ATE::IDocumentTextResources resources;
  // Asking for a style that doesn't exist throws instead of giving empty features.
  EXPECT_THROW(resources.GetCharStyleFeatures(u"Italic"), ATE::Exception);
  ATE::ICharFeatures italic;
  italic.SetCharacterRotation(12);
  ExpectUndoAndRedo([&] { resources.DefineCharStyle(u"Italic", italic); });
  bool assigned = false;
  EXPECT_EQ(resources.GetCharStyleFeatures(u"Italic").GetCharacterRotation(&assigned), 12);
  // Assigns nothing but default character features, so defining "Body" with it drops the
  // justification and indent the style had.
  ATE::IParaFeatures body;
  ATE::ICharFeatures defaults;
  defaults.SetFontSize(10);
  body.SetDefaultCharFeatures(defaults);
  resources.DefineParaStyle(u"Body", body);  // replaces the features of "Body"
  ATE::IParaFeatures read = resources.GetParaStyleFeatures(u"Body");
  read.GetJustification(&assigned);
  EXPECT_FALSE(assigned);
  EXPECT_EQ(read.GetDefaultCharFeatures(&assigned).GetFontSize(&assigned), 10);
  const nlohmann::json saved = nlohmann::json::parse(Saved());
  // A new style goes to the end of the list, after "Bold".
  EXPECT_EQ(saved["characterStyles"][1], nlohmann::json::parse(R"({"name": "Italic", "rotation": 12.0})"));
  EXPECT_EQ(saved["paragraphStyles"][0]["defaultCharacters"]["size"], 10.0);
}

TEST_F(HostTextFeaturesTest, MergingIntoANamedStyleKeepsItsOtherValues) {
  ATE::IDocumentTextResources resources = ATE::IDocumentTextResources::OfCurrentDocument();
  ATE::ICharFeatures rotated;
  rotated.SetCharacterRotation(12);
  EXPECT_THROW(resources.MergeCharStyle(u"Italic", rotated), ATE::Exception);  // merging makes no style
  resources.DefineCharStyle(u"Italic", rotated);
  ATE::ICharFeatures sized;
  sized.SetFontSize(9);
  ExpectUndoAndRedo([&] { resources.MergeCharStyle(u"Italic", sized); });

  ATE::IParaFeatures body;
  ATE::ICharFeatures defaults;
  defaults.SetFontSize(10);
  body.SetDefaultCharFeatures(defaults);
  body.SetJustification(ATE::kCenterJustify);
  // Defining replaces the style as a whole, so the indent of 12 that came with the document is
  // gone before the merges begin.
  resources.DefineParaStyle(u"Body", body);
  ATE::IParaFeatures more;
  // The default character features are merged value by value too: the tracking of 20 must join the
  // size of 10, not replace the whole set.
  ATE::ICharFeatures moreDefaults;
  moreDefaults.SetTracking(20);
  more.SetDefaultCharFeatures(moreDefaults);
  resources.MergeParaStyle(u"Body", more);
  ATE::IParaFeatures indented;
  indented.SetFirstLineIndent(4);
  indented.SetDefaultCharFeatures(ATE::ICharFeatures());  // assigns no value, so changes none
  resources.MergeParaStyle(u"Body", indented);

  const nlohmann::json saved = nlohmann::json::parse(Saved());
  EXPECT_EQ(saved["characterStyles"][1], nlohmann::json::parse(R"({"name": "Italic", "rotation": 12.0, "size": 9.0})"));
  // Justification 2 and size 10 come from the definition, tracking 20 from the first merge and the
  // indent of 4 from the second.
  EXPECT_EQ(saved["paragraphStyles"][0],
            nlohmann::json::parse(R"({"name": "Body", "justification": 2, "firstLineIndent": 4.0,
                                                                 "defaultCharacters": {"size": 10.0, "tracking": 20}})"));
}

TEST_F(HostTextFeaturesTest, ResourcesNeedADocument) {
  host::App().documents.CloseAll();
  EXPECT_THROW(ATE::IDocumentTextResources::OfCurrentDocument(), ATE::Exception);
}

// Spans [start, end) of what a range iterator walks.
template <typename Iterator>
std::vector<std::pair<int32_t, int32_t>> SpansOf(Iterator it) {
  // The iterator was passed by value, so walking it to its end doesn't move one the caller still
  // holds.
  std::vector<std::pair<int32_t, int32_t>> spans;
  for (; it.IsNotDone(); it.Next()) spans.push_back({it.Item().GetStart(), it.Item().GetEnd()});
  return spans;
}

TEST_F(HostTextFeaturesTest, RangesWalkTheirParagraphsFramesAndRuns) {
  ATE::ITextRange range = Range(2, 9);
  // A clone has bounds of its own: widening it must leave `range` starting at 2.
  ATE::ITextRange copy = range.Clone();
  copy.SetRange(-5, 40);  // clamped to the text
  EXPECT_EQ(copy.GetStart(), 0);
  EXPECT_EQ(copy.GetEnd(), 13);
  EXPECT_EQ(range.GetStart(), 2);

  using Spans = std::vector<std::pair<int32_t, int32_t>>;
  // Paragraphs are given whole, even those the range just cuts into: [2, 9) touches all three and
  // so yields the full [0, 13).
  EXPECT_EQ(SpansOf(range.GetParagraphsIterator()), (Spans{{0, 4}, {4, 8}, {8, 13}}));
  // Runs are cut to the range; characters given the look of their neighbours join their run.
  EXPECT_EQ(SpansOf(range.GetTextRunsIterator()), (Spans{{2, 4}, {4, 9}}));
  EXPECT_EQ(SpansOf(Range(5, 7).GetTextRunsIterator()), (Spans{{5, 7}}));
  // An empty range has no runs, not one run of length 0.
  EXPECT_TRUE(Range(3, 3).GetTextRunsIterator().IsEmpty());
  ATE::ICharFeatures larger;
  larger.SetFontSize(20);
  Range(6, 8).ReplaceOrAddLocalCharFeatures(larger);
  // The new size splits the run [4, 13) at 6 and 8, and the end of the range cuts its last part at
  // 9.
  EXPECT_EQ(SpansOf(range.GetTextRunsIterator()), (Spans{{2, 4}, {4, 6}, {6, 8}, {8, 9}}));
  ATE::ITextRunsIterator runs = range.GetTextRunsIterator();
  runs.Next();
  runs.Next();
  bool assigned = false;
  // Two steps on from the start is the third run, [6, 8), the one given size 20.
  EXPECT_EQ(runs.Item().GetUniqueCharFeatures().GetFontSize(&assigned), 20);
  Range(4, 6).ReplaceOrAddLocalCharFeatures(larger);
  // [4, 6) now looks just like [6, 8), so the two join. They stay apart from [2, 4), which has
  // another style.
  EXPECT_EQ(SpansOf(range.GetTextRunsIterator()), (Spans{{2, 4}, {4, 8}, {8, 9}}));
  ATE::ITextFramesIterator frames = range.GetTextFramesIterator();
  ASSERT_TRUE(frames.IsNotDone());
  EXPECT_EQ(frames.Item().GetRef(), ObjectOf("t"));  // the second frame shows nothing yet
  frames.Next();
  EXPECT_FALSE(frames.IsNotDone());

  ExpectUndoAndRedo([&] { Range(0, 1).ClearLocalParaFeatures(); });
  // Clearing local features takes the paragraph's own indent away but leaves it in its named
  // style.
  EXPECT_FALSE(SavedFrame()["paragraphs"][0].contains("firstLineIndent"));
  EXPECT_EQ(SavedFrame()["paragraphs"][0]["style"], "Body");
}

TEST_F(HostTextFeaturesTest, FramesCarryTheStoryDirectionAndReflowWaitsForEveryResumption) {
  ATE::ITextFrame second(ObjectOf("t2"));
  EXPECT_EQ(second.GetStoryDirection(), ATE::kLeftToRightParagraph);
  ExpectUndoAndRedo([&] { second.SetStoryDirection(ATE::kRightToLeftParagraph); });
  // The direction was set through the second frame, and it is saved with that frame, the second
  // art of the layer.
  EXPECT_EQ(nlohmann::json::parse(Saved())["layers"][0]["art"][1]["storyDirection"], 1);

  ATE::IStory story = Story();
  // Suspensions are counted: two of them and one resumption leave 1, so the story is still
  // suspended. A resumption with none left to match it throws.
  story.SuspendReflow();
  story.SuspendReflow();
  story.ResumeReflow();
  EXPECT_EQ(Model().reflowSuspensions, 1);
  story.ResumeReflow();
  EXPECT_THROW(story.ResumeReflow(), ATE::Exception);
}

TEST_F(HostTextFeaturesTest, PaintsTurnHostColoursIntoCharacterColours) {
  const AIColor gray{kGrayColorKind, {0.25}};
  ATE::ApplicationPaintRef made = nullptr;
  ASSERT_EQ(sAIATEPaint->CreateATEApplicationPaint(&gray, &made), kNoErr);
  // The paint made by the suite is wrapped before use, so that it can be passed to the features
  // like any other colour.
  ATE::IApplicationPaint paint(made);
  ATE::ICharFeatures features;
  features.SetStrokeColor(paint);
  features.SetStroke(true);
  bool assigned = false;
  AIColor read;
  ASSERT_EQ(sAIATEPaint->GetAIColor(features.GetStrokeColor(&assigned).GetRef(), &read), kNoErr);
  EXPECT_EQ(read, gray);
  ExpectUndoAndRedo([&] { Range(0, 13).ReplaceOrAddLocalCharFeatures(features); });
  // The stroke covers the whole text, yet the runs stay two because their other features differ.
  // The second is looked at here.
  EXPECT_EQ(SavedFrame()["characters"][1]["stroke"], nlohmann::json::parse(R"({"gray": 0.25})"));

  const AIColor outside{kGrayColorKind, {2}};
  // A gray of 2 lies above the highest channel value of 1, so no paint is made from it.
  EXPECT_EQ(sAIATEPaint->CreateATEApplicationPaint(&outside, &made), kBadParameterErr);
  // The setters themselves refuse values out of range, before the features get near a text.
  EXPECT_THROW(features.SetLanguage(63), ATE::Exception);
  EXPECT_THROW(features.SetAutoKernType(ATE::AutoKernType(4)), ATE::Exception);
}

TEST_F(HostTextFeaturesTest, TextEditsKeepRunsAndParagraphsInStep) {
  // Model() gives the story as const, but this test edits it below the level of ranges, with the
  // host's own function.
  StoryObject& story = const_cast<StoryObject&>(Model());
  ExpectUndoAndRedo([&] {
    // [2, 5) covers "e", the return and "T". Taking the return out joins the first two paragraphs,
    // and the return in the new text splits them again, so there are still three. The four new
    // units join the run of "n", which makes the runs 6 and 8 long.
    host::ReplaceStoryText(story, 2, 5, u"XY\rZ");  // "OnXY\rZwo\rThree": "e\rT" out, a paragraph in
  });
  EXPECT_EQ(story.text, u"OnXY\rZwo\rThree");
  EXPECT_EQ(host::LocalCharFeaturesAt(story, 3).fontSize, 9);  // the inserted units take the size before them
  EXPECT_EQ(host::CharStyleAt(story, 5), u"Bold");             // "Z", inserted after "n"
  EXPECT_EQ(host::CharStyleAt(story, 6), u"");                 // "w" kept its own
  EXPECT_EQ(host::ParagraphStyleOf(story, 0), u"Body");
  EXPECT_EQ(host::ParagraphStyleOf(story, 1), u"Body");  // split from the first
  EXPECT_EQ(host::LocalParaFeatures(story, 1).firstLineIndent, 6);
  EXPECT_EQ(host::ParagraphStyleOf(story, 2), u"");
  // The lengths of the runs must add up to the text: 6 + 8 = 14, which is 13 - 3 + 4.
  int32_t covered = 0;
  for (const host::CharRun& run : story.characters) covered += run.length;
  EXPECT_EQ(covered, int32_t(story.text.size()));
}

TEST(TextFormat, BrokenRunsParagraphsAndStylesAreRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each piece is put into a frame with the text "abc", three characters in one paragraph. Runs of
  // length 2 therefore fall short, 3 and 1 go too far, and a second paragraph has no text to
  // belong to.
  const Case cases[] = {
      {R"("characters": [{"length": 2}])", "must cover the text"},
      {R"("characters": [{"length": 3}, {"length": 1}])", "longer than the text"},
      {R"("characters": [{"length": 0}, {"length": 3}])", "\"length\" must be 1 or more"},
      {R"("characters": [{"length": 3, "kerning": 4}])", "\"kerning\" must be from 0 to 3"},
      {R"("characters": [{"length": 3, "weight": 4}])", "weight"},
      {R"("characters": [{"length": 3}], "fill": {"gray": 0})", "not in \"fill\""},
      {R"("paragraphs": [{"justification": 7}])", "\"justification\" must be from 0 to 6"},
      {R"("paragraphs": [{}, {}])", "more paragraphs than the text has"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string layers =
        std::string(R"([{"art": [{"type": "text", "text": "abc", "frame": [0, 0], )") + c.text + "}]}]";
    // The inner catch checks the message and throws the error on, so that EXPECT_THROW still sees
    // it and fails if nothing was thrown at all.
    EXPECT_THROW(
        try { OpenTestDocument(layers); } catch (const std::runtime_error& error) {
          // Looks for the words anywhere in the message, so the test doesn't depend on what else
          // it says.
          EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
          throw;
        },
        std::runtime_error);
  }
  // Styles are found by name, so two with the same name in one list are refused.
  EXPECT_THROW(OpenTestDocument(R"([{"art": []}])", R"(, "characterStyles": [{"name": "A"}, {"name": "A"}])"),
               std::runtime_error);
}

}  // namespace
