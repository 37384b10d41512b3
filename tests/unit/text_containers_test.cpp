// Area text made in shapes and threaded through the members of groups in column order, checked
// on the frames and the thread the host holds.
#include <string>
#include <utility>
#include <vector>

#include "AIArt.h"
#include "AIDocument.h"
#include "art/TextContainers.h"
#include "model/text/ParagraphFeatures.h"
#include "para_features.h"
#include "plugin_document_fixture.h"

namespace {

using Corner = std::pair<double, double>;  // a frame's left and top

// A rectangle is given as left, top, right, bottom with y growing upwards. The members of "grid"
// and "column" are listed out of reading order, so the right thread can only come from their
// positions.
class TextContainersTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "group", "name": "grid", "children": [
        {"type": "path", "name": "bottomRight", "rect": [20, 10, 30, 0]},
        {"type": "path", "name": "topLeft", "rect": [0, 30, 10, 20]},
        {"type": "path", "name": "bottomLeft", "rect": [0, 10, 10, 0]},
        {"type": "path", "name": "topRight", "rect": [20, 30, 30, 20]}]},
      {"type": "group", "name": "column", "children": [
        {"type": "path", "name": "low", "rect": [100.5, 10, 110, 0]},
        {"type": "path", "name": "high", "rect": [100, 50, 110, 30]},
        {"type": "path", "name": "middle", "rect": [100.9, 25, 110, 15]}]},
      {"type": "group", "name": "single", "children": [{"type": "path", "rect": [0, 5, 5, 0]}]},
      {"type": "path", "name": "shape", "rect": [200, 50, 260, 0]},
      {"type": "text", "name": "point", "text": "Hi", "frame": [300, 10]}]}])");
  }

  // The frames of the frame's thread, in thread order, by their area's left and top.
  static std::vector<Corner> Thread(AIArtHandle frame) {
    // Read from the host's own story and not through the plugin's suites, so the check does not
    // depend on the code under test. Any frame of a thread gives the whole list.
    std::vector<Corner> corners;
    for (const ArtObject* threaded : host::ObjectOf(frame)->As<host::TextContent>().story->frames)
      corners.emplace_back(threaded->As<host::TextContent>().area.left, threaded->As<host::TextContent>().area.top);
    return corners;
  }

  // A new frame is put directly above its shape, so the prior sibling of a shape is the frame made
  // for it.
  static AIArtHandle Above(const char* name) {
    AIArtHandle above = nullptr;
    EXPECT_EQ(sAIArt->GetArtPriorSibling(Named(name), &above), kNoErr);
    return above;
  }
};

// Columns run from left to right and each from top to bottom: the grid gives both frames at left 0
// before those at left 20. The members of "column" start at 100, 100.9 and 100.5, close enough to
// count as one column, so their tops 50, 25 and 10 decide. For a group the result is the group
// itself.
TEST_F(TextContainersTest, GroupsAreThreadedInColumns) {
  struct Case {
    const char* group;
    const char* last;  // the member that gets the last frame
    std::vector<Corner> thread;
  };
  const Case cases[] = {
      {"grid", "bottomRight", {{0, 30}, {0, 10}, {20, 30}, {20, 10}}},
      {"column", "low", {{100, 50}, {100.9, 25}, {100.5, 10}}},
  };
  for (const Case& c : cases) {
    ATE::ITextRange range;
    EXPECT_EQ(MakeTextContainer(Named(c.group), range), Named(c.group));
    EXPECT_EQ(Thread(Above(c.last)), c.thread) << c.group;
  }
}

// A single path returns its new frame, but a group with one member still returns the group.
TEST_F(TextContainersTest, PathsAndSingleMembersGetOneFrame) {
  ATE::ITextRange range;
  const AIArtHandle frame = MakeTextContainer(Named("shape"), range);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame, Above("shape"));
  EXPECT_EQ(Thread(frame), (std::vector<Corner>{{200, 50}}));
  EXPECT_EQ(MakeTextContainer(Named("single"), range), Named("single"));
}

TEST_F(TextContainersTest, UndoTakesTheThreadApart) {
  ATE::ITextRange range;
  // The request makes all four frames one undo step.
  host::App().documents.BeginRequest();
  ASSERT_EQ(MakeTextContainer(Named("grid"), range), Named("grid"));
  host::App().documents.EndRequest();
  const AIArtHandle first = Above("topLeft");
  ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  // In the opened document bottomRight is listed just before topLeft, so finding it there again
  // shows that the frame between them is gone.
  EXPECT_EQ(Above("topLeft"), Named("bottomRight"));
  ASSERT_EQ(sAIDocument->Redo(), kNoErr);
  // Redo must bring back the same object, not an equal one, or handles kept by callers would no
  // longer match.
  EXPECT_EQ(Above("topLeft"), first);
  EXPECT_EQ(Thread(first).size(), 4u);
}

TEST_F(TextContainersTest, ExistingTextAndFailures) {
  ATE::ITextRange range;
  // Text that already exists gets no container, hence the null result. The range is still set to
  // that text, and the paragraph tests below depend on it.
  EXPECT_EQ(MakeTextContainer(Named("point"), range), nullptr);
  // The failure comes at topRight, third in column order, when topLeft and bottomLeft already have
  // their frames.
  host::App().faults.Add({"AI Text Frame Suite", "NewInPathText", kCantHappenErr, 2});
  EXPECT_EQ(MakeTextContainer(Named("grid"), range), nullptr);
  EXPECT_EQ(Thread(Above("bottomLeft")), (std::vector<Corner>{{0, 30}, {0, 10}}));  // what was made stays
}

// The point text's one paragraph after SetParagraphDirection over its story.
class ParagraphDirectionTest : public TextContainersTest {
 protected:
  host::ParaFeatures Set(const std::string& composer, bool setDirection, bool leftToRight) {
    StoryObject& story = *host::ObjectOf(Named("point"))->As<host::TextContent>().story;
    // Clears what an earlier case stored, so the returned features come from this call alone.
    story.paragraphs.clear();
    ATE::ITextRange range;
    // Called only for the range it fills in; its null result for existing text is expected here.
    MakeTextContainer(Named("point"), range);
    SetParagraphDirection(composer, setDirection, leftToRight, range);
    return host::LocalParaFeatures(story, 0);
  }
};

// In the expected values the direction 0 is left to right, 1 is right to left, and nullopt means
// not set. An unknown composer name leaves the composer unset without stopping the direction, and
// leftToRight has no effect unless setDirection is true.
TEST_F(ParagraphDirectionTest, ComposerByExactNameAndDirectionWhenAsked) {
  struct Case {
    const char* composer;
    bool setDirection;
    bool leftToRight;
    host::ParaFeatures expected;
  };
  const Case cases[] = {
      {"LatinCJKComposer", false, false, ComposerAndDirection(0, std::nullopt)},
      {"OptycaComposer", true, false, ComposerAndDirection(1, 1)},
      {"Adornment", true, true, ComposerAndDirection(2, 0)},
      {"optycaComposer", true, false, ComposerAndDirection(std::nullopt, 1)},  // names are case-sensitive
      {"Unknown", false, true, {}},
      {"", true, true, ComposerAndDirection(std::nullopt, 0)},
      {"", false, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Set(c.composer, c.setDirection, c.leftToRight), c.expected)
        << "\"" << c.composer << "\" " << c.setDirection << c.leftToRight;
}

// Composer and direction are first collected in a features object and then put on the text
// together. A failed composer therefore still lets the direction through, while failing to create
// the object or to apply it loses both.
TEST_F(ParagraphDirectionTest, EachStepOutlivesTheFailureOfAnother) {
  Fail("ATE ParaFeatures Suite", "SetComposerEngine");
  EXPECT_EQ(Set("Adornment", true, false), ComposerAndDirection(std::nullopt, 1));
  // Faults are cleared between the parts so that each one meets a single failure.
  host::App().faults.Clear();
  Fail("ATE ParaFeatures Suite", "New");
  EXPECT_EQ(Set("Adornment", true, false), host::ParaFeatures{});
  host::App().faults.Clear();
  Fail("ATE TextRange Suite", "SetLocalParaFeatures");
  EXPECT_EQ(Set("Adornment", true, false), host::ParaFeatures{});
}

// Composer and direction must both go in a single undo step.
TEST_F(ParagraphDirectionTest, UndoTakesTheFeaturesBack) {
  host::App().documents.BeginRequest();
  EXPECT_EQ(Set("OptycaComposer", true, true), ComposerAndDirection(1, 0));
  host::App().documents.EndRequest();
  ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  EXPECT_EQ(host::LocalParaFeatures(*host::ObjectOf(Named("point"))->As<host::TextContent>().story, 0),
            host::ParaFeatures{});
}

}  // namespace
