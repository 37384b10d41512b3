// Fitting an area-text frame's height to its story, in DejaVu Sans 12 pt: a line needs 13.97 pt
// (ascent and descent) and lines are 14.4 pt apart.
#include <vector>

#include "AITextFrame.h"
#include "art/ArtBounds.h"
#include "plugin_document_fixture.h"
#include "text/FrameFitting.h"
#include "text/TextOverset.h"

namespace {

const char* kFrames = R"([{"art": [
  {"type": "text", "name": "three", "text": "1\r2\r3", "frame": [0, 100, 50, 80]},
  {"type": "text", "name": "roomy", "text": "x", "frame": [100, 100, 150, 0]},
  {"type": "text", "name": "head", "uuid": "head", "text": "1\r2", "frame": [200, 100, 250, 80]},
  {"type": "text", "name": "tail", "threadAfter": "head", "frame": [300, 100, 350, 95]},
  {"type": "text", "name": "point", "text": "x", "frame": [0, 0]}
]}])";

class FrameFittingTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kFrames);
  }
  static AIDoubleRect PathBounds(const char* name) {
    AIArtHandle path = nullptr;
    EXPECT_EQ(sAITextFrame->GetPathObject(Named(name), &path), kNoErr);
    return ReadArtBounds(path, false).value_or(AIDoubleRect{});
  }
  static bool Overset(const char* name) {
    bool overset = false;
    EXPECT_TRUE(CheckTextForOverset(Named(name), overset));
    return overset;
  }
};

TEST_F(FrameFittingTest, TheLastFrameEndsWhereItsStoryEnds) {
  // Three lines need 42.77 pt, one line 13.97 pt; the top edge stays.
  const struct {
    const char* frame;
    const char* resized;
    double height;
  } cases[] = {{"three", "three", 42.77}, {"roomy", "roomy", 13.97}, {"head", "tail", 13.97}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    ASSERT_TRUE(FitFrameToText(Named(c.frame)));
    const AIDoubleRect bounds = PathBounds(c.resized);
    EXPECT_NEAR(bounds.top, 100, 1e-6);
    EXPECT_NEAR(bounds.top - bounds.bottom, c.height, 0.01);
    EXPECT_FALSE(Overset(c.frame));
  }
  EXPECT_NEAR(PathBounds("head").bottom, 80, 1e-6);  // only the last frame of a thread changes
}

TEST_F(FrameFittingTest, OtherTextAndOtherArtAreRefused) {
  EXPECT_FALSE(FitFrameToText(Named("point")));
  EXPECT_FALSE(FitFrameToText(nullptr));
  std::vector<AIArtHandle> frames{Named("point")};
  EXPECT_TRUE(GetTextStoryFrames(Named("tail"), frames));
  EXPECT_EQ(frames, (std::vector<AIArtHandle>{Named("head"), Named("tail")}));
  EXPECT_FALSE(GetTextStoryFrames(nullptr, frames));
  EXPECT_TRUE(frames.empty());
}

TEST_F(FrameFittingTest, AFittingThatFailsGivesTheFrameItsHeightBack) {
  // The transform fails once the frame has been doubled twice and bisected once.
  host::App().faults.Add({"AI Transform Art Suite", "TransformArt", kCantHappenErr, 3, 1});
  const AIDoubleRect before = PathBounds("three");
  EXPECT_FALSE(FitFrameToText(Named("three")));
  const AIDoubleRect after = PathBounds("three");
  EXPECT_NEAR(after.top, before.top, 1e-9);
  EXPECT_NEAR(after.bottom, before.bottom, 1e-9);
  EXPECT_TRUE(Overset("three"));
}

}  // namespace
