// Text layout on small fixtures, in DejaVu Sans 12 pt: an ascent of 11.14, a descent of 2.83 and
// lines 14.4 apart, so that a frame 100 pt high holds six lines.
#include <string>

#include "host_fixture.h"
#include "model/text/Layout.h"
#include "model/text/ParagraphFeatures.h"
#include "model/text/Story.h"
#include "model/text/StoryCharacters.h"
#include "model/text/StoryEdits.h"

namespace {

class TextLayoutTest : public HostDocumentTest {
 protected:
  const StoryObject& StoryOf(const std::string& name) {
    return *host::ObjectOf(Named(name))->As<host::TextContent>().story;
  }
  // The frame that shows each character, by name ("-" overset).
  std::string FramesOf(const std::string& name) {
    const StoryObject& story = StoryOf(name);
    std::string frames;
    for (int32_t i = 0; i < int32_t(story.text.size()); ++i) {
      const auto place = host::PlaceOf(story, i);
      frames += place ? NameOf(host::HandleOf<AIArtOpaque>(place->frame)) : "-";
    }
    return frames;
  }
  // The lines as the text they hold, one per line.
  std::u16string Lines(const std::string& name) {
    const StoryObject& story = StoryOf(name);
    std::u16string lines;
    for (const host::LaidLine& line : host::LayoutOf(story).lines)
      lines += story.text.substr(size_t(line.start), size_t(line.end - line.start)) + u"|";
    return lines;
  }
  AIRealRect Box(const std::string& name, int32_t position) { return host::PlaceOf(StoryOf(name), position)->box; }
};

std::string AreaText(const std::string& text, const std::string& frame, const std::string& more = "") {
  return R"([{"art": [{"type": "text", "name": "a", "text": ")" + text + R"(", "frame": )" + frame + more + "}]}]";
}

TEST_F(TextLayoutTest, AreaTextBreaksBetweenWordsAndInsideAnOverLongWord) {
  const struct {
    const char* text;
    const char* frame;
    const char16_t* lines;
  } cases[] = {
      {"aaa bbb ccc", "[0, 100, 60, 0]", u"aaa bbb |ccc|"},
      {"aaa bbb\\rccc", "[0, 100, 200, 0]", u"aaa bbb\r|ccc|"},
      {"abcdefghijkl", "[0, 100, 30, 0]", u"abcd|efgh|ijkl|"},
      {"", "[0, 100, 30, 0]", u"|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open(AreaText(c.text, c.frame));
    EXPECT_EQ(Lines("a"), c.lines);
  }
}

TEST_F(TextLayoutTest, WhatFindsNoRoomIsOverset) {
  // Six lines fit in 100 pt; the seventh paragraph is overset, a frame too low for one line
  // holds nothing.
  Open(AreaText("1\\r2\\r3\\r4\\r5\\r6\\r7", "[0, 100, 50, 0]"));
  EXPECT_EQ(FramesOf("a"), "aaaaaaaaaaaa-");
  const AIRealRect first = Box("a", 0);
  EXPECT_NEAR(first.top, 100, 0.01);
  EXPECT_NEAR(first.bottom, 100 - 11.14 - 2.83, 0.01);
  EXPECT_NEAR(Box("a", 2).bottom, first.bottom - 14.4, 0.01);
  Open(AreaText("x", "[0, 100, 50, 90]"));
  EXPECT_EQ(FramesOf("a"), "-");
}

TEST_F(TextLayoutTest, ATextFlowsThroughItsThreadAndPointTextNeverOverflows) {
  Open(R"([{"art": [
    {"type": "text", "name": "a", "uuid": "f1", "text": "1\r2\r3", "frame": [0, 100, 50, 80]},
    {"type": "text", "name": "b", "threadAfter": "f1", "frame": [100, 100, 150, 80]},
    {"type": "text", "name": "p", "text": "1\r2\r3\r4\r5\r6\r7\r8", "frame": [0, 0]}
  ]}])");
  EXPECT_EQ(FramesOf("a"), "aabb-");
  EXPECT_NEAR(Box("a", 2).left, 100, 1e-9);
  EXPECT_EQ(FramesOf("p"), std::string(15, 'p'));
  EXPECT_NEAR(Box("p", 14).bottom, -7 * 14.4 - 2.83, 0.01);
}

TEST_F(TextLayoutTest, AreaTextKeepsInsideAShapeThatIsNoRectangle) {
  // A triangle standing on its point: each line starts where the lower edge of its band enters
  // the shape (y 86.03, then 71.63), and is as long as the band is wide there.
  Open(AreaText("aa aa aa aa aa aa", "[0, 100, 100, 0]",
                R"(, "path": {"type": "path", "points": [[0, 100], [100, 100], [50, 0]], "closed": true})"));
  EXPECT_EQ(Lines("a"), u"aa aa aa aa |aa aa|");
  EXPECT_NEAR(Box("a", 0).left, 6.985, 0.01);
  EXPECT_NEAR(Box("a", 12).left, 14.185, 0.01);
}

TEST_F(TextLayoutTest, TextOnAPathRunsAlongItAndStopsAtItsEnd) {
  Open(R"([{"art": [{"type": "text", "name": "a", "text": "aaaaaaaaaa",
    "path": {"type": "path", "points": [[0, 0], [0, 30]]}}]}])");
  const std::string frames = FramesOf("a");
  EXPECT_EQ(frames, "aaaa------");  // 'a' advances 7.35: four fit in 30 pt
  const AIRealRect second = Box("a", 1);
  EXPECT_NEAR(second.left, 0, 1e-9);
  EXPECT_NEAR(second.top, 7.35 + 11.14, 0.01);
}

TEST_F(TextLayoutTest, LayoutIsKeptUntilTheDocumentChanges) {
  Open(AreaText("aaa", "[0, 100, 60, 0]"));
  const StoryObject& story = StoryOf("a");
  host::LayoutOf(story);
  const uint64_t passes = host::LayoutPasses();
  host::LayoutOf(story);
  host::PlaceOf(story, 1);
  EXPECT_EQ(host::LayoutPasses(), passes);
  host::NoteModelEdit();
  host::LayoutOf(story);
  EXPECT_EQ(host::LayoutPasses(), passes + 1);
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, AnAutoSizedFrameGrowsAndShrinksWithItsTextAndSavesUnchanged) {
  Open(AreaText("1\\r2\\r3", "[0, 100, 50, 90]", R"(, "autoSize": true)"));
  EXPECT_EQ(FramesOf("a"), "aaaaa");
  const ArtObject& frame = *host::ObjectOf(Named("a"));
  const auto bottom = [&frame] {
    double lowest = 1e9;
    for (const host::Segment& s : frame.As<host::TextContent>().path->As<host::PathContent>().segments)
      lowest = std::min(lowest, s.anchor.v);
    return lowest;
  };
  EXPECT_NEAR(bottom(), 100 - 11.14 - 2 * 14.4 - 2.83, 0.01);
  const std::string saved = Saved();
  EXPECT_NE(saved.find("\"autoSize\""), std::string::npos);
  host::ResetApp();
  host::App().documents.Adopt(host::io::ReadDocument(saved, "saved.json"));
  EXPECT_EQ(Saved(), saved);

  ExpectRefused(std::vector<DocumentRefusal>{{R"({"format": "tolv-document", "version": 1, "layers": [{"art": [
          {"type": "text", "text": "x", "frame": [0, 0], "autoSize": true}]}]})",
                                              "doc.json: layer 1, art 1: only area text has \"autoSize\""}});
}

// The last frame of a thread grows with the text; when the frames before it hold all of the text,
// it keeps the height of one empty line, through any number of layouts. A frame that was saved
// with no height lays its text out from its top and keeps its place.
TEST_F(TextLayoutTest, AGrowingLastFrameWithoutTextKeepsOneEmptyLine) {
  const struct {
    const char* text;
    const char* tailFrame;
    const char* frames;
    double bottom;
  } cases[] = {
      {"fish", "[0, 50, 100, 30]", "hhhh", 50 - 11.14 - 2.83},
      {"fish", "[0, 50, 100, 50]", "hhhh", 50},
      {"aa\\rbb", "[0, 50, 100, 30]", "hhhtt", 50 - 11.14 - 2.83},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tailFrame);
    Open(std::string(R"([{"art": [{"type": "text", "name": "h", "uuid": "head", "text": ")") + c.text +
         R"(", "frame": [0, 100, 100, 86]}, {"type": "text", "name": "t", "threadAfter": "head", "frame": )" +
         c.tailFrame + R"(, "autoSize": true}]}])");
    EXPECT_EQ(FramesOf("h"), c.frames);
    const std::string saved = Saved();
    host::ResetApp();
    host::App().documents.Adopt(host::io::ReadDocument(saved, "saved.json"));
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;
    EXPECT_NEAR(host::ObjectOf(Named("t"))->As<host::TextContent>().area.bottom, c.bottom, 0.01);
  }
}

}  // namespace

namespace {

// The distance from the first line's baseline down to the second's.
double LineGap(const StoryObject& story) {
  const std::vector<host::LaidLine>& lines = host::LayoutOf(story).lines;
  return lines.size() < 2 ? 0 : lines[0].baseline - lines[1].baseline;
}

TEST_F(TextLayoutTest, CharactersAreSetInTheirEffectiveFeatures) {
  const struct {
    const char* characters;  // the features of one run over the whole text
    const char16_t* lines;
    double gap;
  } cases[] = {
      {"", u"aaa bbb |ccc|", 14.4},
      {R"(, "size": 24)", u"aaa |bbb |ccc|", 28.8},
      {R"(, "autoLeading": false, "leading": 30)", u"aaa bbb |ccc|", 30},
      {R"(, "leading": 30)", u"aaa bbb |ccc|", 14.4},  // automatic leading stays on
      {R"(, "horizontalScale": 0.5)", u"aaa bbb ccc|", 0},
      {R"(, "tracking": 1000)", u"aaa |bbb |ccc|", 14.4},
      {R"(, "style": "Big")", u"aaa |bbb |ccc|", 28.8},
      {R"(, "style": "Big", "size": 12)", u"aaa bbb |ccc|", 14.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.characters);
    Open(AreaText("aaa bbb ccc", "[0, 100, 60, 0]",
                  R"(, "characters": [{"length": 11)" + std::string(c.characters) + "}]"),
         R"(, "characterStyles": [{"name": "Big", "size": 24}])");
    EXPECT_EQ(Lines("a"), c.lines);
    EXPECT_NEAR(LineGap(StoryOf("a")), c.gap, 1e-9);
  }
}

TEST_F(TextLayoutTest, ParagraphsAreJustifiedAndIndented) {
  // "aa" is 14.7 wide; the frame 100.
  const struct {
    const char* paragraph;
    double left;
  } cases[] = {
      {"{}", 0},
      {R"({"justification": 1})", 85.3},
      {R"({"justification": 2})", 42.65},
      {R"({"firstLineIndent": 10})", 10},
      {R"({"justification": 1, "firstLineIndent": 10})", 85.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paragraph);
    Open(AreaText("aa", "[0, 100, 100, 0]", R"(, "paragraphs": [)" + std::string(c.paragraph) + "]"));
    EXPECT_NEAR(Box("a", 0).left, c.left, 0.01);
  }
  // Full justification stretches every line but the last to the frame's width.
  Open(AreaText("aa aa aa aa", "[0, 100, 60, 0]", R"(, "paragraphs": [{"justification": 3}])"));
  EXPECT_EQ(Lines("a"), u"aa aa aa |aa|");
  EXPECT_NEAR(Box("a", 7).right, 60, 1e-9);
  EXPECT_NEAR(Box("a", 9).left, 0, 1e-9);
}

TEST_F(TextLayoutTest, AChangeOfFeaturesLaysTheStoryOutAgain) {
  Open(AreaText("aaa bbb ccc", "[0, 100, 60, 0]"));
  StoryObject& story = const_cast<StoryObject&>(StoryOf("a"));
  EXPECT_EQ(Lines("a"), u"aaa bbb |ccc|");
  host::CharFeatures larger;
  larger.fontSize = 24;
  host::ReplaceOrAddLocalCharFeatures(story, 0, 11, larger);
  EXPECT_EQ(Lines("a"), u"aaa |bbb |ccc|");
  host::ParaFeatures right;
  right.justification = 1;
  host::SetLocalParaFeatures(story, 0, 11, right);
  EXPECT_NEAR(Box("a", 10).right, 60, 1e-9);
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, SuspendedReflowHoldsTheLayoutBack) {
  Open(AreaText("aaa bbb ccc", "[0, 100, 60, 0]"));
  StoryObject& story = const_cast<StoryObject&>(StoryOf("a"));
  EXPECT_EQ(Lines("a"), u"aaa bbb |ccc|");
  const uint64_t passes = host::LayoutPasses();
  ++story.reflowSuspensions;
  host::CharFeatures larger;
  larger.fontSize = 24;
  host::ReplaceOrAddLocalCharFeatures(story, 0, 11, larger);
  EXPECT_EQ(Lines("a"), u"aaa bbb |ccc|");
  EXPECT_EQ(host::LayoutPasses(), passes);
  host::ReplaceStoryText(story, 11, 11, u"!");  // a text of another length is laid out all the same
  EXPECT_EQ(Lines("a"), u"aaa |bbb |ccc!|");
  --story.reflowSuspensions;
  EXPECT_EQ(Lines("a"), u"aaa |bbb |ccc!|");
  EXPECT_EQ(host::LayoutPasses(), passes + 1);
}

}  // namespace
