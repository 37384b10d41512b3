/*
 * Exercises threaded text frames and local paragraph features of the document model. The thread
 * tests open JSON in which a frame either carries text or names its predecessor's uuid in
 * threadAfter, then check the StoryObject that the linked frames share, the saved JSON and
 * duplicated frames. The paragraph tests open a single story, assign features to ranges through
 * the text engine's suites, and read them back per paragraph with host::LocalParaFeatures. Both
 * fixtures reach a story through a frame looked up by name.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ATEText.h"
#include "host_fixture.h"
#include "model/ArtEditing.h"
#include "model/text/ParagraphFeatures.h"
#include "model/text/Story.h"
#include "para_features.h"

namespace {

const char* kArtboard = R"(, "artboards": [{"rect": [0, 100, 100, 0]}])";

// Only the first frame brings text; the other two are linked by uuid, so the thread runs frame-1,
// frame-2, frame-3 and all of them show parts of one story.
const char* kThreaded = R"([{"art": [
  {"type": "text", "name": "first", "uuid": "frame-1", "text": "story", "frame": [0, 100, 100, 0]},
  {"type": "text", "name": "second", "uuid": "frame-2", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]},
  {"type": "text", "name": "third", "uuid": "frame-3", "threadAfter": "frame-2", "frame": [400, 100, 500, 0]}
]}])";

class HostTextTest : public HostDocumentTest {
 protected:
  ArtObject& Frame(const std::string& name) { return *host::ObjectOf(Named(name)); }
  // FrameSpan gives the frame's part of the story as start and exclusive end offsets, hence end -
  // start as the length for substr. A frame that the text doesn't reach gives an empty string.
  std::u16string Shown(const std::string& name) {
    const ArtObject& frame = Frame(name);
    const auto [start, end] = host::FrameSpan(frame);
    return frame.As<host::TextContent>().story->text.substr(start, end - start);
  }
};

TEST_F(HostTextTest, ThreadsAreReadInAnyOrderAndWrittenBack) {
  // The same thread, its links listed back to front.
  Open(R"([{"art": [
    {"type": "text", "name": "third", "uuid": "frame-3", "threadAfter": "frame-2", "frame": [400, 100, 500, 0]},
    {"type": "text", "name": "second", "uuid": "frame-2", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]},
    {"type": "text", "name": "first", "uuid": "frame-1", "text": "story", "frame": [0, 100, 100, 0]}
  ]}])",
       kArtboard);
  // The frames must follow the links, first to third, although the JSON lists them third to first.
  const StoryObject& story = *Frame("first").As<host::TextContent>().story;
  EXPECT_EQ(story.frames, (std::vector<ArtObject*>{&Frame("first"), &Frame("second"), &Frame("third")}));
  EXPECT_EQ(Shown("first"), u"story");
  EXPECT_EQ(Shown("third"), u"");

  const std::string saved = Saved();
  // Index 1 is the middle frame whichever end of the thread is written first. It must name its
  // predecessor and carry no text, since a linked frame with text is refused on reading.
  const auto art = nlohmann::json::parse(saved)["layers"][0]["art"];
  EXPECT_EQ(art[1]["threadAfter"], "frame-1");
  EXPECT_FALSE(art[1].contains("text"));
  host::ResetApp();
  host::App().documents.Adopt(host::io::ReadDocument(saved, "saved.json"));
  // The document adopted from the saved text must save to the identical string, so neither order
  // nor links may drift over a round trip.
  EXPECT_EQ(Saved(), saved);
}

TEST_F(HostTextTest, BrokenThreadsAreRefused) {
  struct Case {
    const char* art;
    const char* message;
  };
  // In turn: a link to a uuid that isn't there; two frames linked in a circle, so neither begins
  // the thread; two frames both following "a", which would fork it; and a linked frame that brings
  // text of its own.
  const Case cases[] = {
      {R"({"type": "text", "uuid": "a", "threadAfter": "b", "frame": [0, 0]})", "names no text frame: \"b\""},
      {R"({"type": "text", "uuid": "a", "threadAfter": "b", "frame": [0, 0]},
          {"type": "text", "uuid": "b", "threadAfter": "a", "frame": [0, 0]})",
       "the last frame of another thread"},
      {R"({"type": "text", "uuid": "a", "text": "x", "frame": [0, 0]},
          {"type": "text", "uuid": "b", "threadAfter": "a", "frame": [0, 0]},
          {"type": "text", "uuid": "c", "threadAfter": "a", "frame": [0, 0]})",
       "the last frame of another thread"},
      {R"({"type": "text", "uuid": "a", "text": "x", "frame": [0, 0]},
          {"type": "text", "uuid": "b", "text": "y", "threadAfter": "a", "frame": [0, 0]})",
       "shows the text of its thread"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      Open(std::string(R"([{"art": [)") + c.art + "]}]");
      // Reached only when Open accepts the broken thread. ADD_FAILURE doesn't leave the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST_F(HostTextTest, CopiesOfFramesHaveStoriesOfTheirOwn) {
  Open(kThreaded);
  const StoryObject& original = *Frame("first").As<host::TextContent>().story;
  // The whole of "story" fits in the first frame, so a copy of that frame takes all the text,
  // while a copy of the second, which shows none, gets an empty story. Either way the copy is the
  // sole frame of its story.
  for (const auto& [source, text] : {std::pair{"first", u"story"}, std::pair{"second", u""}}) {
    AIArtHandle copy = nullptr;
    ASSERT_EQ(art_->DuplicateArt(Named(source), kPlaceAboveAll, nullptr, &copy), kNoErr);
    const StoryObject& story = *host::ObjectOf(copy)->As<host::TextContent>().story;
    EXPECT_EQ(story.text, text);
    EXPECT_EQ(story.frames, std::vector<ArtObject*>{host::ObjectOf(copy)});
  }
  EXPECT_EQ(original.frames.size(), 3u);
}

TEST_F(HostTextTest, ADisposedFrameIsLeftOutOfTheSavedThread) {
  Open(kThreaded, kArtboard);
  ASSERT_EQ(art_->DisposeArt(Named("first")), kNoErr);
  // With the head of the thread gone, its text moves on to the next frame.
  EXPECT_EQ(Shown("second"), u"story");
  const std::string saved = Saved();
  const auto art = nlohmann::json::parse(saved)["layers"][0]["art"];
  // The second frame now heads the thread and is written with the text, and the third links to it.
  // A link still naming frame-1 would make the file unreadable, which the read below would show.
  EXPECT_EQ(art[0]["text"], "story");
  EXPECT_EQ(art[1]["threadAfter"], "frame-2");
  EXPECT_NO_THROW(host::io::ReadDocument(saved, "saved.json"));
}

// Local paragraph features set through the text engine's suites on ranges of a story of three
// paragraphs: "One\r" [0, 4), "Two\r" [4, 8), "Three" [8, 13).
class ParagraphFeaturesTest : public HostTextTest {
 protected:
  void SetUp() override {
    HostTextTest::SetUp();
    Open(R"([{"art": [{"type": "text", "name": "t", "text": "One\rTwo\rThree", "frame": [0, 0]}]}])");
  }
  void TearDown() override {
    // Each New gives one reference to release, and this is done before the base fixture is torn
    // down.
    for (ATE::ParaFeaturesRef made : made_) EXPECT_EQ(features_->Release(made), kNoErr);
    HostTextTest::TearDown();
  }

  StoryObject& Story() { return *Frame("t").As<host::TextContent>().story; }

  // New features assigning the values given (-1: none), released at the end of the test.
  ATE::ParaFeaturesRef Features(int composer, int direction) {
    ATE::ParaFeaturesRef features = nullptr;
    EXPECT_EQ(features_->New(&features), kNoErr);
    // Recorded before the setters run, so the reference is released even if one of them fails.
    made_.push_back(features);
    if (composer >= 0) {
      EXPECT_EQ(features_->SetComposerEngine(features, ATE::ComposerEngine(composer)), kNoErr);
    }
    if (direction >= 0) {
      EXPECT_EQ(features_->SetParagraphDirection(features, ATE::ParagraphDirection(direction)), kNoErr);
    }
    return features;
  }

  // Assigns the features to the half-open range [start, end) of the story. The range object is
  // built directly, so a test can pick any offsets, and the local reference keeps it alive during
  // the call.
  AIErr SetOn(ATE::ParaFeaturesRef features, int32_t start, int32_t end) {
    auto range = host::MakeRef<TextRangeObject>();
    range->story = host::Ref<StoryObject>(&Story());
    range->start = start;
    range->end = end;
    return ranges_->SetLocalParaFeatures(range.get(), features);
  }

  // The paragraphs' local directions, -1 where none is assigned.
  std::vector<int> Directions() {
    std::vector<int> directions;
    for (int32_t i = 0; i < 3; ++i)
      directions.push_back(host::LocalParaFeatures(Story(), i).paragraphDirection.value_or(-1));
    return directions;
  }

  const ATETextRangeSuite* ranges_ = Acquire<ATETextRangeSuite>(kATETextRangeSuite);
  const ATEParaFeaturesSuite* features_ = Acquire<ATEParaFeaturesSuite>(kATEParaFeaturesSuite);

 private:
  std::vector<ATE::ParaFeaturesRef> made_;
};

TEST_F(ParagraphFeaturesTest, EveryParagraphARangeTouchesGetsTheFeatures) {
  struct Case {
    int32_t start, end;
    std::vector<int> directions;
  };
  // Offset 3 is the "\r" of "One" and 4 the "T" of "Two", so {3, 5} touches both, while {0, 4}
  // stops just short of "Two". An empty range still counts for the paragraph it stands in: {13,
  // 13}, at the end of the text, reaches "Three".
  const Case cases[] = {
      {0, 0, {1, -1, -1}}, {0, 4, {1, -1, -1}},   {3, 5, {1, 1, -1}},
      {4, 13, {-1, 1, 1}}, {13, 13, {-1, -1, 1}}, {0, 13, {1, 1, 1}},
  };
  const ATE::ParaFeaturesRef rightToLeft = Features(-1, 1);
  for (const Case& c : cases) {
    // Drops what the previous case assigned; otherwise the first paragraph would still show 1 from
    // {3, 5} when {4, 13} is checked.
    Story().paragraphs.clear();
    ASSERT_EQ(SetOn(rightToLeft, c.start, c.end), kNoErr);
    EXPECT_EQ(Directions(), c.directions) << c.start << ", " << c.end;
  }
}

TEST_F(ParagraphFeaturesTest, OnlyAssignedValuesAreReplacedAndUndoTakesThemBack) {
  // The first request gives "Two" alone a direction, the second gives all three paragraphs a
  // composer. "Two" must end up with both values, and the first undo must take away the composer
  // without touching the direction.
  Request([&] { ASSERT_EQ(SetOn(Features(-1, 1), 4, 5), kNoErr); });
  Request([&] { ASSERT_EQ(SetOn(Features(2, -1), 0, 13), kNoErr); });
  EXPECT_EQ(host::LocalParaFeatures(Story(), 1), ComposerAndDirection(2, 1));
  EXPECT_EQ(host::LocalParaFeatures(Story(), 2), ComposerAndDirection(2, std::nullopt));

  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(host::LocalParaFeatures(Story(), 1), ComposerAndDirection(std::nullopt, 1));
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(Directions(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(ParagraphFeaturesTest, ACopiedFrameKeepsTheFeaturesOfItsText) {
  // [8, 9) lies in "Three", so the paragraph with index 2 gets both values, and the copy's own
  // story must have them at the same index.
  ASSERT_EQ(SetOn(Features(0, 1), 8, 9), kNoErr);
  const StoryObject& original = Story();
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art_->DuplicateArt(Named("t"), kPlaceAboveAll, nullptr, &copy), kNoErr);
  const StoryObject& story = *host::ObjectOf(copy)->As<host::TextContent>().story;
  EXPECT_NE(&story, &original);
  EXPECT_EQ(host::LocalParaFeatures(story, 2), ComposerAndDirection(0, 1));
}

TEST_F(ParagraphFeaturesTest, FeaturesAssignOnlyWhatWasSetAndOnlyKnownValues) {
  const ATE::ParaFeaturesRef features = Features(1, -1);
  bool assigned = false;
  ATE::ComposerEngine engine = ATE::kLatinCJKComposer;
  ASSERT_EQ(features_->GetComposerEngine(features, &assigned, &engine), kNoErr);
  EXPECT_TRUE(assigned);
  EXPECT_EQ(engine, ATE::kOptycaComposer);
  // assigned is still true from the call above, so the false expected below has to be written by
  // the getter itself.
  ATE::ParagraphDirection direction = ATE::kRightToLeftParagraph;
  ASSERT_EQ(features_->GetParagraphDirection(features, &assigned, &direction), kNoErr);
  EXPECT_FALSE(assigned);
  EXPECT_EQ(features_->SetComposerEngine(features, ATE::ComposerEngine(3)), kBadParameterErr);
  EXPECT_EQ(features_->SetParagraphDirection(features, ATE::ParagraphDirection(-1)), kBadParameterErr);
}

}  // namespace
