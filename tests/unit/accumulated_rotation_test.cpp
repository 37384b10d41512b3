/*
 * Checks that turning art keeps a running total of the angle as text in the art's dictionary, and
 * that this total is enough to recover the upright bounds or to fit other art into a turned
 * container. The first fixture opens a small document and wraps the calls so that a failed one
 * shows up as nullopt or false. The second builds on it for fitting one piece of art into another.
 * Tests of failures and of temporary copies compare the saved document before and after, which
 * reveals a stray copy or a changed record.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "AIArt.h"
#include "art/ArtBounds.h"
#include "document/AccumulatedRotation.h"
#include "document/FitAndRotate.h"
#include "near_geometry.h"
#include "plugin_document_fixture.h"
#include "styles/DictionaryRefGuard.h"

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// "bar" is 100 x 20 about (50, 10), stroked 4 wide; "frame" 200 x 100 about (500, 500); "art" 50 x 50.
const char* kRotationLayers = R"([{"art": [
  {"type": "path", "name": "bar", "rect": [0, 20, 100, 0], "stroke": {"gray": 0}, "strokeWidth": 4},
  {"type": "path", "name": "frame", "rect": [400, 550, 600, 450]},
  {"type": "path", "name": "art", "rect": [0, 50, 50, 0]},
  {"type": "path", "name": "broken", "rect": [0, 20, 100, 0], "dictionary": {"BBAccumRotation": "turned"}},
  {"type": "path", "name": "number", "rect": [0, 20, 100, 0], "dictionary": {"BBAccumRotation": 1}},
  {"type": "group", "name": "empty", "children": []}
]}])";

class AccumulatedRotationTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kRotationLayers);
  }

  // The entry's text; nullopt when the art has none.
  static std::optional<std::string> Record(const char* name) {
    AIDictionaryRef dictionary = nullptr;
    if (sAIArt->GetDictionary(Named(name), &dictionary) != kNoErr) return std::nullopt;
    const DictionaryRefGuard held(dictionary);
    const char* text = nullptr;
    if (sAIDictionary->GetStringEntry(dictionary, DictionaryKey("BBAccumRotation"), &text) != kNoErr)
      return std::nullopt;
    // The text is copied into a string while the dictionary is still held, so the result doesn't
    // depend on a pointer obtained from it.
    return std::string(text);
  }
  static bool Rotate(const char* name, double angle) {
    AIArtHandle art = Named(name);
    return RotateAndUpdateDictionary(art, angle, false);
  }
  static std::optional<AIDoubleRect> Upright(const char* name, bool preview = false) {
    AIArtHandle art = Named(name);
    AIDoubleRect bounds{};
    if (!GetBoundsBeforeRotation(art, bounds, preview)) return std::nullopt;
    return bounds;
  }
  static std::optional<AIDoubleRect> Bounds(const char* name, bool preview = false) {
    return ReadArtBounds(Named(name), preview);
  }
};

// Each turn reads the recorded text, adds its angle and writes six decimals again, so rounding
// carries over. Four quarter turns go 1.570796, 3.141592, 4.712388, 6.283184, which is just short
// of a full turn. A sum of exactly 0 removes the entry, but 1.570796 minus the unrounded quarter
// turn is about -0.0000003 and leaves "-0.000000".
TEST_F(AccumulatedRotationTest, TurnsAddUpInTheRecordWithSixDecimals) {
  struct Case {
    std::vector<double> angles;
    std::optional<std::string> record;
  };
  const Case cases[] = {
      {{kQuarterTurn}, "1.570796"},
      {{-kQuarterTurn}, "-1.570796"},
      {{kQuarterTurn, kQuarterTurn, kQuarterTurn, kQuarterTurn}, "6.283184"},
      {{0.3, -0.3}, std::nullopt},                   // 0.300000 reads back as 0.3: the sum is 0
      {{kQuarterTurn, -kQuarterTurn}, "-0.000000"},  // the cut-off digits stay behind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angles.size());
    // A fresh document for each case, because the record would otherwise carry over into the next
    // one.
    Open(kRotationLayers);
    for (double angle : c.angles) ASSERT_TRUE(Rotate("bar", angle));
    EXPECT_EQ(Record("bar"), c.record);
  }
}

// The 100 x 20 bar becomes 20 x 100 about the same centre (50, 10), which gives 40 to 60 across
// and -40 to 60 up. With the stroke included, half its width, 2, is added on each side.
TEST_F(AccumulatedRotationTest, ATurnKeepsTheCentreAndTheStroke) {
  ASSERT_TRUE(Rotate("bar", kQuarterTurn));
  ExpectNearRect(Bounds("bar"), {40, 60, 60, -40});
  ExpectNearRect(Bounds("bar", true), {38, 62, 62, -42});

  AIArtHandle bar = Named("bar");
  // A turn about the origin takes (h, v) to (-v, h). The bar at 40 to 60 across and -40 to 60 up
  // lands at -60 to 40 across and 40 to 60 up, so a positive angle turns counterclockwise.
  ASSERT_TRUE(RotateAndUpdateDictionary(bar, kQuarterTurn, AIRealPoint{0, 0}, false));
  ExpectNearRect(Bounds("bar"), {-60, 60, 40, 40});
}

TEST_F(AccumulatedRotationTest, UprightBoundsUndoTheRecordedTurnOnACopy) {
  ASSERT_TRUE(Rotate("bar", 0.5));
  const std::string turned = Saved();
  ExpectNearRect(Upright("bar"), {0, 20, 100, 0});
  ExpectNearRect(Upright("bar", true), {-2, 22, 102, -2});
  EXPECT_EQ(Saved(), turned) << "the copy is gone again";
}

// One entry is text without a number, the other isn't text at all. Both count as 0, so the bounds
// are those of the art as it stands and the next turn writes "0.250000" instead of adding to the
// 1.
TEST_F(AccumulatedRotationTest, ABrokenRecordCountsAsNoTurnAndIsReplacedByTheNextTurn) {
  for (const char* name : {"broken", "number"}) {
    SCOPED_TRACE(name);
    ExpectNearRect(Upright(name), {0, 20, 100, 0});
    ASSERT_TRUE(Rotate(name, 0.25));
  }
  EXPECT_EQ(Record("broken"), "0.250000");
  EXPECT_EQ(Record("number"), "0.250000");
}

TEST_F(AccumulatedRotationTest, FailuresLeaveTheArtAndTheRecordAlone) {
  AIArtHandle none = nullptr;
  AIDoubleRect bounds{};
  EXPECT_FALSE(GetBoundsBeforeRotation(none, bounds, false));
  EXPECT_FALSE(RotateAndUpdateDictionary(none, 1, false));
  EXPECT_FALSE(Rotate("empty", 1)) << "no bounds";

  ASSERT_TRUE(Rotate("bar", 0.5));
  const std::string turned = Saved();
  // The upright bounds are measured on a duplicate, so without one there is no result.
  Fail("AI Art Suite", "DuplicateArt");
  EXPECT_FALSE(Upright("bar"));
  Fail("AI Transform Art Suite", "TransformArt");
  EXPECT_FALSE(Rotate("bar", 0.5));
  // The record must still say 0.5: it may change only when the turn itself has succeeded.
  EXPECT_EQ(Saved(), turned);
}

// Here the copy has been made before the step that fails, so a copy left behind would show in the
// saved document.
TEST_F(AccumulatedRotationTest, AFailedTurnOfTheCopyDisposesOfIt) {
  ASSERT_TRUE(Rotate("bar", 0.5));
  const std::string turned = Saved();
  Fail("AI Transform Art Suite", "TransformArt");
  EXPECT_FALSE(Upright("bar"));
  EXPECT_EQ(Saved(), turned);
}

class FitAndRotateTest : public AccumulatedRotationTest {
 protected:
  static bool Fit(bool autoRotate, double rotation, int method = ai::kPlaceFitInside) {
    return FitAndRotate(Named("art"), Named("frame"), autoRotate, rotation, ai::PlaceMethod(method), ai::kAlignCenter,
                        false);
  }
};

// The 50 x 50 art grows to 100 x 100, the largest square that fits in 200 x 100, centred on (500,
// 500). Without a turn no record is written.
TEST_F(FitAndRotateTest, AnUnturnedContainerOnlyFits) {
  ASSERT_TRUE(Fit(true, 0));
  ExpectNearRect(Bounds("art"), {450, 550, 550, 450});
  EXPECT_EQ(Record("art"), std::nullopt);
}

TEST_F(FitAndRotateTest, TheArtTurnsWithTheContainerAboutItsCentre) {
  // A quarter turn stands the frame upright; the art is fitted into its upright 200 x 100 and turned.
  AIArtHandle frame = Named("frame");
  ASSERT_TRUE(RotateAndUpdateDictionary(frame, kQuarterTurn, false));
  ASSERT_TRUE(Fit(true, 0, ai::kPlaceStretch));
  // The record keeps six decimals of the quarter turn.
  const std::optional<AIDoubleRect> art = Bounds("art");
  ASSERT_TRUE(art);
  // The recorded angle is about 3.3e-7 short of a quarter turn. At 100 from the centre that moves
  // an edge by about 3e-5, well inside the tolerance.
  EXPECT_NEAR(art->left, 450, 1e-3);
  EXPECT_NEAR(art->top, 600, 1e-3);
  EXPECT_NEAR(art->right, 550, 1e-3);
  EXPECT_NEAR(art->bottom, 400, 1e-3);
  EXPECT_EQ(Record("art"), "1.570796");
}

// With autoRotate the container's recorded 0.5 is added to the request: 0.5 + 0.25 gives 0.75, and
// 0.5 - 0.5 gives no turn. Without it the request alone counts.
TEST_F(FitAndRotateTest, TheRequestedRotationAddsToTheContainers) {
  struct Case {
    bool autoRotate;
    double rotation;
    std::optional<std::string> record;
  };
  const Case cases[] = {
      {true, 0, "0.500000"},      {false, 0, std::nullopt},  // fitted upright, not turned
      {true, -0.5, std::nullopt},                            // cancelled: not turned at all
      {false, 0.25, "0.250000"},  {true, 0.25, "0.750000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    Open(kRotationLayers);
    AIArtHandle frame = Named("frame");
    ASSERT_TRUE(RotateAndUpdateDictionary(frame, 0.5, false));
    ASSERT_TRUE(Fit(c.autoRotate, c.rotation));
    EXPECT_EQ(Record("art"), c.record);
    const std::optional<AIDoubleRect> art = Bounds("art");
    ASSERT_TRUE(art);
    ExpectNearPoint(RectCenter(*art), {500, 500});
    // Unturned art must match the exact fitted square; the bounds of turned art are larger, so for
    // those cases just the centre is compared.
    if (!c.record) ExpectNearRect(art, {450, 550, 550, 450});
  }
}

// Turned by 45 degrees, the 50 x 50 square measures about 70.7 each way, and those bounds are
// scaled to 100. Had the turn been undone before fitting, the diamond would measure about 141.
TEST_F(FitAndRotateTest, TheArtsOwnTurnIsNotUndoneBeforeFitting) {
  AIArtHandle art = Named("art");
  ASSERT_TRUE(RotateAndUpdateDictionary(art, std::numbers::pi / 4, false));
  ASSERT_TRUE(Fit(false, 0));
  ExpectNearRect(Bounds("art"), {450, 550, 550, 450});  // the diamond's corners touch the frame
  EXPECT_EQ(Record("art"), "0.785398");
}

// An empty group has no bounds. It is tried first as the container and then as the art, and
// neither call may move anything.
TEST_F(FitAndRotateTest, AContainerThatCannotBeMeasuredFitsNothing) {
  const std::string before = Saved();
  EXPECT_FALSE(FitAndRotate(Named("art"), Named("empty"), true, 0, ai::kPlaceFitInside, ai::kAlignCenter, false));
  EXPECT_FALSE(FitAndRotate(Named("empty"), Named("frame"), true, 0, ai::kPlaceFitInside, ai::kAlignCenter, false));
  EXPECT_EQ(Saved(), before);
}

}  // namespace
