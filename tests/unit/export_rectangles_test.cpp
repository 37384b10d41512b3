// The padding record and the rectangles of the export: a bounds rectangle on a layer, art snapped
// to a pixel grid, and the document reduced to one artboard.
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "art/ArtboardHelpers.h"
#include "export/ExportRectangles.h"
#include "export/PaddingData.h"
#include "near_geometry.h"
#include "plugin_document_fixture.h"

namespace {

using nlohmann::json;

// The order is left, right, top, bottom, unlike the host's rectangles below, which go left, top,
// right, bottom. Four bare numbers mean different edges in the two.
struct Edges {
  double left, right, top, bottom;
};

// The checks don't stop at the first mismatch, so one run reports all the wrong edges, with the
// label telling which case they belong to.
void ExpectEdges(const PaddingData& padding, const Edges& expected, const std::string& label) {
  EXPECT_NEAR(padding.left, expected.left, 1e-9) << label;
  EXPECT_NEAR(padding.right, expected.right, 1e-9) << label;
  EXPECT_NEAR(padding.top, expected.top, 1e-9) << label;
  EXPECT_NEAR(padding.bottom, expected.bottom, 1e-9) << label;
}

// Measures the visible bounds. A failing host call gives nullopt, so a rectangle that was never
// filled in can't reach a comparison.
std::optional<AIDoubleRect> BoundsOf(AIArtHandle art) {
  AIRealRect bounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, kVisibleBounds, &bounds) != kNoErr) return std::nullopt;
  return bounds;
}

using ExportRectanglesTest = PluginDocumentTest;

TEST_F(ExportRectanglesTest, PaddingIsReadInTheRulerUnit) {
  struct Case {
    const char* rulerUnits;
    json request;
    Edges expected;
  };
  // Points in a millimeter: 72 points to the inch over 25.4 mm to the inch, so a padding of 5 mm
  // is about 14.17 points.
  const double mm = 72 / 25.4;
  // A number goes to all four edges, negative ones included. An object sets the edges it names and
  // leaves the others 0. A string, boolean, null or array counts as 0, as does a missing key or a
  // request that is no object.
  const Case cases[] = {
      {"millimeters", {{"padding", 5}}, {5 * mm, 5 * mm, 5 * mm, 5 * mm}},
      {"points", {{"padding", 5}}, {5, 5, 5, 5}},
      {"points", {{"padding", -2.5}}, {-2.5, -2.5, -2.5, -2.5}},
      {"millimeters", {{"padding", {{"left", 2}}}}, {2 * mm, 0, 0, 0}},
      {"points", {{"padding", {{"left", 1}, {"right", 2}, {"top", 3}, {"bottom", 4}, {"x", 9}}}}, {1, 2, 3, 4}},
      {"points", {{"padding", {{"top", "3"}, {"bottom", nullptr}}}}, {0, 0, 0, 0}},
      {"points", {{"padding", "5"}}, {0, 0, 0, 0}},
      {"points", {{"padding", true}}, {0, 0, 0, 0}},
      {"points", {{"padding", {1, 2}}}, {0, 0, 0, 0}},
      {"points", {{"padding", nullptr}}, {0, 0, 0, 0}},
      {"points", {{"bleed", 5}}, {0, 0, 0, 0}},
      {"points", json::array({5}), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The unit belongs to the open document and isn't passed to the constructor, so the document
    // has to be opened before the padding is read.
    Open(R"([{"art": []}])", std::string(R"(, "rulerUnits": ")") + c.rulerUnits + '"');
    ExpectEdges(PaddingData(c.request, "padding"), c.expected, c.request.dump());
  }
}

TEST_F(ExportRectanglesTest, PaddingOfAResolutionIsThreePixels) {
  ExpectEdges(PaddingData(0.0), {0, 0, 0, 0}, "0");
  // Three pixels in points are 3 * 72 / resolution: 216 / 300 = 0.72. The resolution of 0 above
  // gives no padding instead of a division by zero.
  ExpectEdges(PaddingData(300.0), {0.72, 0.72, 0.72, 0.72}, "300");
  ExpectEdges(PaddingData(72.0), {3, 3, 3, 3}, "72");
  ExpectEdges(PaddingData(), {0, 0, 0, 0}, "default");
}

TEST_F(ExportRectanglesTest, PaddingRecordsDifferWhenAnyEdgeDiffersOrIsNaN) {
  PaddingData a;
  PaddingData b;
  EXPECT_FALSE(a != b);
  // One edge at a time differs, compared from both sides, so an edge left out of the comparison
  // would show.
  for (double PaddingData::*edge : {&PaddingData::left, &PaddingData::right, &PaddingData::top, &PaddingData::bottom}) {
    PaddingData changed;
    changed.*edge = 1;
    EXPECT_TRUE(changed != a);
    EXPECT_TRUE(a != changed);
  }
  // NaN is unequal to itself, so a record that holds one differs even from itself.
  b.bottom = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(b != b);
}

TEST_F(ExportRectanglesTest, AlignmentSnapsEveryEdgeToThePixelGrid) {
  struct Case {
    AIDoubleRect rect;
    double resolution;
    AIDoubleRect snapped;
  };
  // The grid step is 72 / resolution points. At 144 it is 0.5, so a left edge of 0.3 is 0.6 steps,
  // rounds to 1 and lands on 0.5. The half case tells this rounding from std::round, which would
  // take -2.5 to -3.
  const Case cases[] = {
      {{0.3, 20.2, 10.7, 0.4}, 72, {0, 20, 11, 0}},
      {{2.5, 10, 12, -2.5}, 72, {3, 10, 12, -2}},   // halves towards plus infinity
      {{0.3, 10, 10, 0}, 144, {0.5, 10, 10, 0}},    // half-point pixels
      {{0.3, 10.6, 10.2, 0.2}, 0, {0, 11, 10, 0}},  // no resolution: a 1-point grid
      {{0.3, 10.6, 10.2, 0.2}, -5, {0, 11, 10, 0}},
      {{1, 9, 5, 2}, 72, {1, 9, 5, 2}},  // on the grid: the identity
  };
  for (const Case& c : cases) {
    const AIDoubleRect& r = c.rect;
    Open("[{\"art\": [{\"type\": \"path\", \"name\": \"box\", \"rect\": [" + std::to_string(r.left) + ", " +
         std::to_string(r.top) + ", " + std::to_string(r.right) + ", " + std::to_string(r.bottom) + "]}]}]");
    AIArtHandle art = Named("box");
    // True is expected for art already on the grid too, so the result doesn't tell whether
    // anything moved.
    EXPECT_TRUE(AlignObjectToPixelGrid(art, c.resolution)) << c.resolution;
    ExpectNearRect(BoundsOf(art), c.snapped);
  }
}

TEST_F(ExportRectanglesTest, AlignmentLeavesFlatArtAlone) {
  Open(R"([{"art": [{"type": "path", "name": "line", "points": [[5.3, 0], [5.3, 10.4]]},
                    {"type": "path", "name": "thin", "rect": [0.1, 10, 0.3, 0]}]}])");
  // Comparing the whole saved document shows that a refusal also leaves no partial change behind.
  const std::string before = Saved();
  // The line has both points at 5.3, so its width is 0. The edges of the thin box, 0.1 and 0.3,
  // both round to 0.
  for (const char* name : {"line", "thin"}) {
    AIArtHandle art = Named(name);
    EXPECT_FALSE(AlignObjectToPixelGrid(art, 72)) << name;  // no width, or none once snapped
  }
  AIArtHandle none = nullptr;
  EXPECT_FALSE(AlignObjectToPixelGrid(none, 72));
  EXPECT_EQ(Saved(), before);
}

TEST_F(ExportRectanglesTest, SingleArtboardTakesTheRectangle) {
  const char* kOne = R"(, "artboards": [{"name": "A", "rect": [0, 100, 100, 0]}])";
  const char* kThree = R"(, "artboards": [{"name": "A", "rect": [0, 100, 100, 0]},
      {"name": "B", "rect": [200, 100, 300, 0]}, {"name": "C", "rect": [400, 100, 500, 0]}])";
  for (const char* boards : {kOne, kThree}) {
    Open(R"([{"art": []}])", boards);
    // The rectangle reaches below the old artboard, to -20, so it must be taken as given and not
    // cut to what was there.
    ASSERT_TRUE(CreateSingleArtboard(AIDoubleRect{10, 50, 90, -20}));
    const std::vector<ai::ArtboardProperties> left = GetArtboardsFromCurDocument("");
    ASSERT_EQ(left.size(), 1U);
    AIRealRect rect;
    ASSERT_EQ(left[0].GetPosition(rect), kNoErr);
    ExpectNearRect(rect, {10, 50, 90, -20});
    ai::UnicodeString name;
    ASSERT_EQ(left[0].GetName(name), kNoErr);
    EXPECT_EQ(name.as_UTF8(), "A");
  }
}

TEST_F(ExportRectanglesTest, SingleArtboardReportsAFailedDeletion) {
  // Two artboards, so that one has to be deleted and the failing call is reached.
  Open(R"([{"art": []}])", R"(, "artboards": [{"rect": [0, 100, 100, 0]}, {"rect": [200, 100, 300, 0]}])");
  Fail("AI Artboard Suite", "DeleteArtboards");
  EXPECT_FALSE(CreateSingleArtboard(AIDoubleRect{10, 50, 90, -20}));
}

TEST_F(ExportRectanglesTest, BoundsRectangleGoesOnTopOfTheLayer) {
  Open(R"([{"name": "Top", "art": [{"type": "path", "name": "a", "rect": [0, 10, 10, 0]}]},
           {"name": "Bottom", "art": [{"type": "path", "name": "b", "rect": [0, 10, 10, 0]}]}])");
  AILayerHandle bottom = nullptr;
  // Layers count from 0 at the top, so 1 is the lower one. The rectangle must follow the layer
  // passed in, not land on the topmost.
  ASSERT_EQ(sAILayer->GetNthLayer(1, &bottom), kNoErr);
  const AIArtHandle rect = InsertBounds({-5, 20, 30, -1}, bottom);
  ASSERT_NE(rect, nullptr);
  ExpectNearRect(BoundsOf(rect), {-5, 20, 30, -1});
  AIArtHandle group = nullptr;
  // A layer's first art is the group that holds its contents. That group's first child is the
  // frontmost art, so finding the rectangle there puts it above "b".
  ASSERT_EQ(sAIArt->GetFirstArtOfLayer(bottom, &group), kNoErr);
  AIArtHandle first = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(group, &first), kNoErr);
  EXPECT_EQ(first, rect);
}

}  // namespace
