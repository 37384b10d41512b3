// Outlining the text of found art or of the whole document: what is collected for the series
// tags, and that an entry disposed with its outlined group is never handed to the host again.
// Uniting art for the barcodes through the same pathfinder path.
#include "AIMatchingArt.h"
#include "art/ArtEnumeration.h"
#include "art/TagEntries.h"
#include "art_structure_fixture.h"
#include "model/Documents.h"
#include "model/Handles.h"
#include "structure/TextOutlining.h"

namespace {

class TextOutliningTest : public ArtStructureTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "group", "name": "words", "children": [
        {"type": "text", "name": "w1", "text": "ab", "frame": [100, 200]},
        {"type": "text", "name": "w2", "text": "cd", "frame": [100, 180]}]},
      {"type": "text", "name": "solo", "text": "e", "frame": [300, 200]},
      {"type": "path", "name": "box", "rect": [0, 10, 10, 0]},
      {"type": "path", "name": "over", "rect": [5, 15, 15, 5]}]}])");
    spied_ = *sAIMatchingArt;
    spied_.GetMatchingArtFromArt = CountDeadHandles;
    original_ = sAIMatchingArt;
    sAIMatchingArt = &spied_;
    deadHandles_ = 0;
  }

  void TearDown() override {
    sAIMatchingArt = original_;
    ArtStructureTest::TearDown();
  }

  // The host answers a dead handle with an error; the plug-in must not ask it at all.
  static AIErr CountDeadHandles(AIArtHandle art, const AIMatchingArtSpec* specs, int16_t count, AIArtHandle** matches,
                                int32_t* found) {
    if (host::App().documents.FindArt(host::ObjectOf(art)) == nullptr) ++deadHandles_;
    return original_->GetMatchingArtFromArt(art, specs, count, matches, found);
  }

  static inline int deadHandles_ = 0;
  static inline const AIMatchingArtSuite* original_ = nullptr;
  AIMatchingArtSuite spied_{};
};

TEST_F(TextOutliningTest, WholeDocumentSkipsFramesGoneWithTheirGroup) {
  const AIArtHandle words = Named("words");
  const AIArtHandle box = Named("box");
  const ArtList outlines = OutlineFoundText(FindArtToOutline(""));
  EXPECT_EQ(deadHandles_, 0);
  ASSERT_EQ(outlines.size(), 4u) << "the group, the outlines of solo, box and over";
  EXPECT_EQ(outlines[0], words);
  EXPECT_EQ(outlines[2], box);
  int16_t type = kUnknownArt;
  ASSERT_EQ(sAIArt->GetArtType(outlines[1], &type), kNoErr);
  EXPECT_EQ(type, kGroupArt) << "solo became its outlines";
  for (AIArtHandle member : GetArtTree(words)) EXPECT_FALSE(IsArtOfType(member, kTextFrameArt));
}

TEST_F(TextOutliningTest, NothingFoundIsAnErrorAndChangesNothing) {
  const std::string before = Saved();
  std::string error;
  EXPECT_FALSE(OutlineText("nothing", error));
  EXPECT_EQ(error, "No artwork found");
  EXPECT_EQ(Saved(), before);
}

TEST_F(TextOutliningTest, UniteKeepsEveryTagOnOneShape) {
  AIArtHandle box = Named("box");
  AIArtHandle over = Named("over");
  WriteTags(box, {"b"});
  WriteTags(over, {"o"});
  EXPECT_EQ(UniteArt2({}), nullptr);
  const AIArtHandle united = UniteArt2({box, over});
  ASSERT_NE(united, nullptr);
  EXPECT_EQ(ReadTags(united), (TagSet{"b", "o"}));
  EXPECT_FALSE(IsLiveArt(box));
  EXPECT_FALSE(IsLiveArt(over));
  AIRealRect bounds{};
  ASSERT_EQ(sAIArt->GetArtTransformBounds(united, nullptr, kNoStrokeBounds, &bounds), kNoErr);
  EXPECT_DOUBLE_EQ(bounds.left, 0);
  EXPECT_DOUBLE_EQ(bounds.top, 15);
  EXPECT_DOUBLE_EQ(bounds.right, 15);
  EXPECT_DOUBLE_EQ(bounds.bottom, 0);
}

}  // namespace
