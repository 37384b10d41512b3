/*
 * Checks the matrices used for scaling and then the scaling of real art with them. The matrix
 * tests push points through each result and compare where they land. The art tests swap the
 * transform suite for a spy that notes the corner preference in force and passes the call on, so
 * one run shows both the new geometry and the setting it was made under. The preference must read
 * 1 during a transform and have its earlier value afterwards, even when a transform fails.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "AIRealMath.h"
#include "AITransformArt.h"
#include "art/ArtBounds.h"
#include "art/ArtScaling.h"
#include "art/ScaleMatrices.h"
#include "near_geometry.h"
#include "plugin_document_fixture.h"

namespace {

constexpr const char* kCornerPreference = "policyForPreservingCorners";

// Maps a point by the matrix, with a and b acting on h, c and d on v, and the translation added
// last.
AIRealPoint Apply(const AIRealMatrix& m, AIRealPoint p) {
  return {m.a * p.h + m.c * p.v + m.tx, m.b * p.h + m.d * p.v + m.ty};
}

// Compares exactly, without a tolerance: the fallback has to be the identity itself, not a scale
// that comes close to it.
void ExpectIdentity(const AIRealMatrix& m) {
  EXPECT_EQ(m.a, 1);
  EXPECT_EQ(m.b, 0);
  EXPECT_EQ(m.c, 0);
  EXPECT_EQ(m.d, 1);
  EXPECT_EQ(m.tx, 0);
  EXPECT_EQ(m.ty, 0);
}

using ScaleMatricesTest = PluginDocumentTest;

TEST_F(ScaleMatricesTest, ScalingAboutAPointLeavesThePointInPlace) {
  struct Case {
    double sx, sy;
    AIRealPoint point;
  };
  for (const Case& c : {Case{2, 3, {10, 20}}, Case{-1, 1, {5, -5}}, Case{0.5, 0.25, {0, 0}}}) {
    const AIRealMatrix m = CreateScaleMatrixWithStaticPoint(c.sx, c.sy, c.point);
    EXPECT_EQ(m.a, c.sx);
    EXPECT_EQ(m.d, c.sy);
    ExpectNearPoint(Apply(m, c.point), c.point);
    // A point one unit away on both axes moves to one scale factor away. For 2 and 3 about (10,
    // 20), the point (11, 21) lands on (12, 23).
    ExpectNearPoint(Apply(m, {c.point.h + 1, c.point.v + 1}), {c.point.h + c.sx, c.point.v + c.sy});
  }
  AIRealMatrix rotation;
  ASSERT_EQ(sAIRealMath->SetRotationMatrix(&rotation, std::numbers::pi / 2), kNoErr);
  // Keeps the turn and chooses the translation so that (5, 5) maps to itself; (6, 5), one unit to
  // its right, then swings to one unit above it.
  const AIRealMatrix pinned = SetStaticPoint(rotation, {5, 5});
  ExpectNearPoint(Apply(pinned, {5, 5}), {5, 5});
  ExpectNearPoint(Apply(pinned, {6, 5}), {5, 6});  // counter-clockwise, y up
}

TEST_F(ScaleMatricesTest, RectanglesAreMappedOntoRectangles) {
  const AIDoubleRect source{0, 10, 20, 0};
  // Width 20 becomes 60 and height 10 becomes 20, so the factors are 3 and 2. The two opposite
  // corners fix the whole mapping.
  const AIRealMatrix stretch = CreateScaleMatrixFromBounds(source, {100, 50, 160, 30});
  ExpectNearPoint(Apply(stretch, {0, 10}), {100, 50});
  ExpectNearPoint(Apply(stretch, {20, 0}), {160, 30});

  // 20 x 10 into 100 x 100: five times as large, centred.
  const AIRealMatrix fit = CreateProportionalScaleMatrixFromBounds(source, {0, 100, 100, 0});
  // The smaller of the factors 5 and 10 wins. The result is 100 x 50, which leaves 25 free above
  // and below, hence a top of 75 and a bottom of 25.
  ExpectNearPoint(Apply(fit, {0, 10}), {0, 75});
  ExpectNearPoint(Apply(fit, {20, 0}), {100, 25});

  // One rectangle has no width, the other no height. A factor cannot be formed from such a source,
  // and such a target would flatten the art, so both give the identity.
  for (const AIDoubleRect& flat : {AIDoubleRect{5, 10, 5, 0}, AIDoubleRect{0, 3, 20, 3}}) {
    ExpectIdentity(CreateScaleMatrixFromBounds(flat, {0, 100, 100, 0}));
    ExpectIdentity(CreateScaleMatrixFromBounds(source, flat));
    ExpectIdentity(CreateProportionalScaleMatrixFromBounds(flat, {0, 100, 100, 0}));
    ExpectIdentity(CreateProportionalScaleMatrixFromBounds(source, flat));
  }
}

// Three paths side by side; "a" has a stroke 2 wide.
const char* kScalingLayers = R"([{"art": [
  {"type": "path", "name": "a", "rect": [0, 10, 10, 0], "stroke": {"gray": 0}, "strokeWidth": 2},
  {"type": "path", "name": "b", "rect": [20, 10, 30, 0]},
  {"type": "group", "name": "g", "children": [{"type": "path", "name": "c", "rect": [40, 10, 50, 0]}]}
]}])";

// Records the corner preference each transform runs under.
std::optional<int32_t> gCornerPolicySeen;
// Kept in a global because the suite table holds plain function pointers, which cannot carry a
// reference to the test object.
const AITransformArtSuite* gRealTransformArt = nullptr;

AIErr SpyTransformArt(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t options) {
  gCornerPolicySeen = host::App().preferences.Get<int32_t>("", kCornerPreference);
  return gRealTransformArt->TransformArt(art, matrix, lineScale, options);
}

class ScaleAllObjectsTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open(kScalingLayers);
    gRealTransformArt = sAITransformArt;
    spy_.TransformArt = SpyTransformArt;
    // From here the suite pointer leads to a table in which just TransformArt is filled in.
    // Another entry called through it would be a null pointer.
    sAITransformArt = &spy_;
    gCornerPolicySeen.reset();
  }
  void TearDown() override {
    // The real suite goes back before the base class cleans up, and before spy_ is destroyed with
    // the test object.
    sAITransformArt = gRealTransformArt;
    PluginDocumentTest::TearDown();
  }

  static void SetCornerPolicy(int32_t value) { host::App().preferences.Put("", kCornerPreference, value); }
  static std::optional<int32_t> CornerPolicy() { return host::App().preferences.Get<int32_t>("", kCornerPreference); }
  static std::optional<AIDoubleRect> Bounds(const char* name, bool preview = false) {
    return ReadArtBounds(Named(name), preview);
  }

  AITransformArtSuite spy_{};
};

TEST_F(ScaleAllObjectsTest, ScalesGeometryAndStrokes) {
  const AIRealMatrix m = CreateScaleMatrixWithStaticPoint(2, 8, {0, 0});
  ASSERT_TRUE(ScaleAllObjects({Named("a"), Named("g")}, m));
  ExpectNearRect(Bounds("a"), {0, 80, 20, 0});
  // The stroke grows by the geometric mean of the factors, 4, from 2 to 8 wide. Half of it lies
  // outside the path, so the visible bounds reach 4 beyond 0..20 and 0..80.
  ExpectNearRect(Bounds("a", true), {-4, 84, 24, -4});  // stroke 2 x sqrt(2 x 8)
  ExpectNearRect(Bounds("c"), {80, 80, 100, 0});
  ExpectNearRect(Bounds("b"), {20, 10, 30, 0});
  EXPECT_TRUE(ScaleAllObjects({}, m));
}

TEST_F(ScaleAllObjectsTest, CornersArePreservedWhileScalingAndThePreferenceIsPutBack) {
  // 7 and -3 check that the old value is put back as found, without being forced into a range.
  for (int32_t before : {0, 1, 2, 7, -3}) {
    SCOPED_TRACE(before);
    SetCornerPolicy(before);
    ASSERT_TRUE(ScaleAllObjects({Named("b")}, CreateScaleMatrixWithStaticPoint(1, 1, {0, 0})));
    EXPECT_EQ(gCornerPolicySeen, 1);
    EXPECT_EQ(CornerPolicy(), before);
  }
}

TEST_F(ScaleAllObjectsTest, ACornerPreferenceThatCannotBeReadIsLeftAlone) {
  host::App().preferences.Remove("", kCornerPreference);  // a host without it
  ASSERT_TRUE(ScaleAllObjects({Named("b")}, AIRealMatrix{}));
  EXPECT_FALSE(host::App().preferences.Has("", kCornerPreference));
  EXPECT_EQ(gCornerPolicySeen, std::nullopt);

  SetCornerPolicy(0);
  // Just the suite call fails. The spy and CornerPolicy read the host's preferences directly, so
  // they still see the 0 that must not be overwritten.
  Fail("AI Preference Suite", "GetIntegerPreference");
  ASSERT_TRUE(ScaleAllObjects({Named("b")}, AIRealMatrix{}));
  EXPECT_EQ(gCornerPolicySeen, 0);
  EXPECT_EQ(CornerPolicy(), 0);
}

TEST_F(ScaleAllObjectsTest, StopsAtTheFirstFailureAndStillPutsThePreferenceBack) {
  SetCornerPolicy(2);
  // Skips one call and fails one: a moves, b is refused, and a third call would succeed. That g
  // stays put therefore shows that the loop stopped, and a keeps its move because nothing is
  // rolled back.
  host::App().faults.Add({"AI Transform Art Suite", "TransformArt", kCantHappenErr, 1, 1});
  const AIRealMatrix move{1, 0, 0, 1, 100, 0};
  EXPECT_FALSE(ScaleAllObjects({Named("a"), Named("b"), Named("g")}, move));
  ExpectNearRect(Bounds("a"), {100, 10, 110, 0});
  ExpectNearRect(Bounds("b"), {20, 10, 30, 0});
  ExpectNearRect(Bounds("g"), {40, 10, 50, 0});
  EXPECT_EQ(CornerPolicy(), 2);
}

}  // namespace
