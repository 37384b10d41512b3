// Art beyond the grid of the stand-in's area operations (4e15 points from the origin): the
// pathfinder and the expansion of a stroke refuse it with an error code and change nothing, and
// text set in such a shape is not laid out.
#include <string>
#include <vector>

#include "AIExpand.h"
#include "AIPathfinder.h"
#include "host_fixture.h"
#include "model/text/Layout.h"
#include "model/text/Story.h"

namespace {

// Stroked squares 30 pt wide with their left edge at x = 0, 1e15, 5e15 and 1e300; "fade" lies
// at 1e300 too and is filled with a gradient.
const char* kFarArt = R"([{"art": [
  {"type": "path", "name": "near", "rect": [0, 30, 30, 0], "stroke": {"gray": 0}},
  {"type": "path", "name": "edge", "rect": [1e15, 30, 1000000000000030, 0], "stroke": {"gray": 0}},
  {"type": "path", "name": "beyond", "rect": [5e15, 30, 5000000000000030, 0], "stroke": {"gray": 0}},
  {"type": "path", "name": "far", "rect": [1e300, 30, 1.1e300, 0], "stroke": {"gray": 0}},
  {"type": "path", "name": "fade", "rect": [1e300, 30, 1.1e300, 0], "fill": {"gradient": "Fade"},
   "stroke": {"gray": 0}}]}])";
const char* kFade = R"(, "gradients": [{"name": "Fade", "stops": [
  {"position": 0, "color": {"gray": 0}}, {"position": 1, "color": {"gray": 1}}]}])";

class FarArtTest : public HostDocumentTest {
 protected:
  const AIPathfinderSuite* pathfinder_ = Acquire<AIPathfinderSuite>(kAIPathfinderSuite);
  const AIExpandSuite* expand_ = Acquire<AIExpandSuite>(kAIExpandSuite);
};

TEST_F(FarArtTest, PathfinderRefusesArtBeyondTheGridAndChangesNothing) {
  using Operation = AIErr (*)(AIPathfinderData*, AIPathfinderMessage*);
  const struct {
    const char* name;
    Operation AIPathfinderSuite::*operation;
    std::vector<std::string> arts;
    AIErr expected;
  } cases[] = {
      {"unite beyond", &AIPathfinderSuite::Unite, {"near", "beyond"}, kBadParameterErr},
      {"unite far", &AIPathfinderSuite::Unite, {"far"}, kBadParameterErr},
      {"divide far", &AIPathfinderSuite::Divide, {"near", "far"}, kBadParameterErr},
      {"unite within", &AIPathfinderSuite::Unite, {"near", "edge"}, kNoErr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kFarArt, kFade);
    std::vector<AIArtHandle> arts;
    for (const std::string& name : c.arts) arts.push_back(Named(name));
    AIPathfinderData data;
    data.arts = arts.data();
    data.artCount = static_cast<int32_t>(arts.size());
    AIPathfinderMessage message;
    const std::string before = Saved();
    EXPECT_EQ((pathfinder_->*c.operation)(&data, &message), c.expected);
    EXPECT_EQ(Saved() == before, c.expected != kNoErr);
  }
}

// The gradient fill of "fade" would become bands before its stroke is expanded: a stroke that
// can't be expanded leaves the fill as it is too.
TEST_F(FarArtTest, ExpandingAStrokeBeyondTheGridIsRefusedAndChangesNothing) {
  const struct {
    const char* art;
    int32_t flags;
    AIErr expected;
  } cases[] = {
      {"beyond", kExpandStrokes, kBadParameterErr},
      {"far", kExpandStrokes, kBadParameterErr},
      {"fade", kExpandStrokes | kExpandGradientsToPaths, kBadParameterErr},
      {"edge", kExpandStrokes, kNoErr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.art);
    Open(kFarArt, kFade);
    const std::string before = Saved();
    EXPECT_EQ(expand_->Expand(Named(c.art), c.flags, 2), c.expected);
    EXPECT_EQ(Saved() == before, c.expected != kNoErr);
  }
}

// Area text of a frame rectangle flows in a path of that rectangle; a growing frame reaches down
// from the top of its path.
TEST_F(FarArtTest, TextInAShapeBeyondTheGridIsNotLaidOut) {
  const char* frames[] = {
      R"("frame": [5e15, 30, 5000000000000100, 0])",
      R"("frame": [1e300, 30, 1.1e300, 0])",
      R"("frame": [1e300, 30, 1.1e300, 0], "autoSize": true)",
      R"("frame": [0, 30, 100, 0], "path": {"type": "path", "points": [[0, 30], [1e300, 30], [50, 0]], "closed": true})",
  };
  for (const char* frame : frames) {
    SCOPED_TRACE(frame);
    Open(std::string(R"([{"art": [{"type": "text", "name": "a", "text": "aa aa", )") + frame + "}]}]");
    const StoryObject& story = *host::ObjectOf(Named("a"))->As<host::TextContent>().story;
    EXPECT_EQ(host::LayoutOf(story).laidOut, 0);
    EXPECT_FALSE(host::PlaceOf(story, 0));
    EXPECT_NO_THROW(Saved());
  }
}

}  // namespace
