/*
 * Checks how frame art leads to text ranges, and ranges to Unicode text, on a document with a
 * two-frame thread, an empty frame and a path. ArtToTextRange answers with the whole story and the
 * ArtCRC of its first frame, FrameArtToTextRange with what one frame shows. SetUp opens the
 * document afresh for each test, because some of them dispose art or close the document. Outputs
 * are preset to marker values, so that a failed call which still wrote something is noticed.
 */
#include <string>

#include "AIArt.h"
#include "AIDocument.h"
#include "AITextFrame.h"
#include "art/ArtKeys.h"
#include "art/TextRanges.h"
#include "plugin_document_fixture.h"

namespace {

// "first" and "second" are one story; its text has a character outside the basic plane.
const char* kTextLayers = R"([{"art": [
  {"type": "text", "name": "first", "uuid": "frame-1", "text": "H\u00e9llo \ud834\udd1e", "frame": [0, 100, 100, 0]},
  {"type": "text", "name": "second", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]},
  {"type": "text", "name": "alone", "text": "", "frame": [0, 0]},
  {"type": "path", "name": "path", "rect": [0, 10, 10, 0]}
]}])";

const std::u32string kStory = U"H\u00e9llo \U0001D11E";
constexpr int32_t kStoryUnits = 8;  // the last character takes two
// A marker for the key argument: finding it unchanged after a failed call shows that nothing was
// written.
constexpr int kNoKey = 12345;

class TextRangesTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kTextLayers);
  }

  static std::u32string TextOf(const ATE::ITextRange& range) {
    // Differs from the texts the tests expect, so a conversion that reported success without
    // writing would show up in the comparison.
    std::u32string text = U"unread";
    EXPECT_TRUE(TextRangeToUnicode(range, text));
    return text;
  }
};

TEST_F(TextRangesTest, EveryFrameOfAStoryGivesTheWholeStoryAndTheFirstFramesKey) {
  for (const char* name : {"first", "second"}) {
    SCOPED_TRACE(name);
    ATE::ITextRange range;
    int key = kNoKey;
    ASSERT_TRUE(ArtToTextRange(Named(name), range, key));
    // Both frames give the key of "first", so art handles from one thread can be recognised as one
    // story by their keys.
    EXPECT_EQ(key, ArtCRC(Named("first")));
    EXPECT_EQ(range.GetSize(), kStoryUnits);
    EXPECT_EQ(TextOf(range), kStory);
  }
}

TEST_F(TextRangesTest, ArtThatIsNoTextFrameGivesNoRange) {
  for (AIArtHandle art : {Named("path"), AIArtHandle(nullptr)}) {
    ATE::ITextRange range;
    int key = kNoKey;
    EXPECT_FALSE(ArtToTextRange(art, range, key));
    EXPECT_FALSE(FrameArtToTextRange(art, range));
    EXPECT_EQ(key, kNoKey);
    EXPECT_TRUE(range.IsNull());
  }
}

TEST_F(TextRangesTest, AFrameShowsWhatLayoutGivesIt) {
  // Without layout the first frame of a thread shows all of the story.
  ATE::ITextRange range;
  ASSERT_TRUE(FrameArtToTextRange(Named("first"), range));
  EXPECT_EQ(TextOf(range), kStory);
  ASSERT_TRUE(FrameArtToTextRange(Named("second"), range));
  // A frame that shows no text still gives a range: the call succeeds with size 0, unlike for art
  // that is no text frame.
  EXPECT_EQ(range.GetSize(), 0);
  EXPECT_EQ(TextOf(range), U"");
}

TEST_F(TextRangesTest, AnEmptyStoryReadsAsEmptyText) {
  ATE::ITextRange range;
  int key = kNoKey;
  ASSERT_TRUE(ArtToTextRange(Named("alone"), range, key));
  EXPECT_EQ(key, ArtCRC(Named("alone")));
  EXPECT_EQ(TextOf(range), U"");
}

TEST_F(TextRangesTest, HostFailuresGiveFalseAndChangeNothing) {
  ATE::ITextRange range;
  std::u32string text = U"kept";
  EXPECT_FALSE(TextRangeToUnicode(range, text));  // a null range
  EXPECT_EQ(text, U"kept");

  ASSERT_TRUE(FrameArtToTextRange(Named("first"), range));
  // The range is valid by now, so the false below comes from the host call that is made to fail.
  Fail("ATE TextRange Suite", "GetContents");
  EXPECT_FALSE(TextRangeToUnicode(range, text));
  EXPECT_EQ(text, U"kept");

  struct Failure {
    const char* suite;
    const char* function;
  };
  for (const Failure& failure : {Failure{"AI Text Frame Suite", "GetFrameArt"}, Failure{"ATE Story Suite", "GetFrame"},
                                 Failure{"ATE TextFrame Suite", "GetStory"}, Failure{"AI Art Suite", "GetArtType"}}) {
    SCOPED_TRACE(failure.function);
    // Faults stay set until cleared; without this the failure of an earlier round would hide
    // whether the current one is handled.
    host::App().faults.Clear();
    Fail(failure.suite, failure.function);
    ATE::ITextRange untouched;
    int key = kNoKey;
    // Asking for "second" makes the lookup go through the thread to another frame's art, since the
    // key belongs to "first".
    EXPECT_FALSE(ArtToTextRange(Named("second"), untouched, key));
    EXPECT_EQ(key, kNoKey);
    EXPECT_TRUE(untouched.IsNull());
  }
}

TEST_F(TextRangesTest, ADisposedFrameLeavesTheThreadUntilUndoBringsItBack) {
  ASSERT_EQ(sAIArt->DisposeArt(Named("first")), kNoErr);
  ATE::ITextRange range;
  int key = kNoKey;
  ASSERT_TRUE(ArtToTextRange(Named("second"), range, key));
  // With "first" gone, "second" heads the thread, so the key changes to its own and, below, it
  // shows the whole story. Keys kept from before such an edit no longer match.
  EXPECT_EQ(key, ArtCRC(Named("second")));
  ASSERT_TRUE(FrameArtToTextRange(Named("second"), range));
  EXPECT_EQ(TextOf(range), kStory);

  ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  ASSERT_TRUE(ArtToTextRange(Named("second"), range, key));
  EXPECT_EQ(key, ArtCRC(Named("first")));
}

TEST_F(TextRangesTest, StoriesListTheirFramesInThreadOrder) {
  ATE::TextFrameRef frame = nullptr;
  ASSERT_EQ(sAITextFrame->GetTextEngineFrame(Named("second"), &frame), kNoErr);
  const ATE::IStory story = ATE::ITextFrame(frame).GetStory();
  ASSERT_EQ(story.CountFrames(), 2);
  AIArtHandle art = nullptr;
  // Frame indexes start at 0, so index 1 is "second" and index 2, tried below, lies just past the
  // end and throws.
  ASSERT_EQ(sAITextFrame->GetFrameArt(story.GetFrame(1).GetRef(), &art), kNoErr);
  EXPECT_EQ(art, Named("second"));
  EXPECT_THROW(story.GetFrame(2), ATE::Exception);
  const ATE::IStory copy = story;  // copies hold references of their own
  EXPECT_EQ(copy.GetTextRange().GetSize(), kStoryUnits);
}

TEST_F(TextRangesTest, AStoryKeptAfterItsDocumentClosedAnswersErrors) {
  ATE::TextFrameRef frame = nullptr;
  ASSERT_EQ(sAITextFrame->GetTextEngineFrame(Named("first"), &frame), kNoErr);
  const ATE::IStory story = ATE::ITextFrame(frame).GetStory();
  // Taken before the document closes: the story and the frame must answer errors afterwards, while
  // the range can still be read.
  const ATE::ITextRange range = story.GetTextRange();
  host::App().documents.Close(*host::App().documents.Current());
  Open(kTextLayers);  // a new document, perhaps where the old one was
  EXPECT_THROW(story.CountFrames(), ATE::Exception);
  EXPECT_THROW(ATE::ITextFrame(frame).GetStory(), ATE::Exception);
  EXPECT_EQ(TextOf(range), kStory);  // a range keeps its text
}

}  // namespace
