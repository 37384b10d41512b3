/*
 * Checks how short names for the nine points of a rectangle are turned into a position, an
 * alignment, a vector and a direction. One table drives the four lookups for the known names;
 * further tests cover unknown names, where the mode decides the position, and rectangles with
 * swapped edges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/AnchorPoints.h"

namespace {

// left 10, top 40, right 30, bottom 20: the centre is (20, 30).
constexpr AIDoubleRect kRect{10, 40, 30, 20};

// The vector points from the centre towards the named point with v upwards, and the direction
// lists the axes involved. The centre is special: its vector is zero, yet its direction is "hv".
struct NamedPoint {
  std::vector<std::string> spellings;  // one point, every spelling in several letter cases
  AIRealPoint point;
  ai::PlaceAlignment alignment;
  AIRealPoint vector;
  std::string direction;
};

const NamedPoint kNamedPoints[] = {
    {{"TL", "lt", "TopLeft", "topleft"}, {10, 40}, ai::kAlignTopLeft, {-1, 1}, "hv"},
    {{"L", "lc", "Cl", "left"}, {10, 30}, ai::kAlignMiddleLeft, {-1, 0}, "h"},
    {{"BL", "lb", "BottomLeft"}, {10, 20}, ai::kAlignBottomLeft, {-1, -1}, "hv"},
    {{"T", "tc", "cT", "Top"}, {20, 40}, ai::kAlignTopMiddle, {0, 1}, "v"},
    {{"C", "cc", "Center", "center"}, {20, 30}, ai::kAlignCenter, {0, 0}, "hv"},
    {{"B", "bc", "Cb", "bottomCenter"}, {20, 20}, ai::kAlignBottomMiddle, {0, -1}, "v"},
    {{"TR", "rt", "TopRight"}, {30, 40}, ai::kAlignTopRight, {1, 1}, "hv"},
    {{"R", "cr", "Rc", "RIGHT", "right"}, {30, 30}, ai::kAlignMiddleRight, {1, 0}, "h"},
    {{"BR", "rb", "bottomright"}, {30, 20}, ai::kAlignBottomRight, {1, -1}, "hv"},
};

// Exact comparison works because the coordinates are small whole numbers and their midpoints, such
// as (10 + 30) / 2 = 20.
void ExpectPoint(AIRealPoint actual, AIRealPoint expected) {
  EXPECT_EQ(actual.h, expected.h);
  EXPECT_EQ(actual.v, expected.v);
}

TEST(AnchorPoints, EverySpellingInAnyCaseNamesItsPoint) {
  for (const NamedPoint& named : kNamedPoints) {
    for (const std::string& name : named.spellings) {
      SCOPED_TRACE(name);
      for (const char* mode : {"move", "distort"}) ExpectPoint(GetFixedPoint(kRect, name, mode), named.point);
      EXPECT_EQ(GetAlignment(name), named.alignment);
      ExpectPoint(PointNameToVector(name), named.vector);
      EXPECT_EQ(PointNameToDirectionStr(name), named.direction);
    }
  }
}

// Names outside the table: the document origin, near misses, the empty name.
TEST(AnchorPoints, DocumentOriginAndUnknownNamesDependOnTheMode) {
  struct Case {
    std::string name;
    AIRealPoint otherMode;
  };
  // Mode "move" falls back to the top left corner (10, 40). Other modes give the centre (20, 30),
  // or (0, 0) for the document origin. Blanks aren't trimmed, so "TL " is unknown.
  const Case cases[] = {
      {"DO", {0, 0}},         {"documentOrigin", {0, 0}}, {"do", {0, 0}},  {"", {20, 30}},
      {"TOP LEFT", {20, 30}}, {"TL ", {20, 30}},          {"X", {20, 30}}, {"MOVE", {20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoint(GetFixedPoint(kRect, c.name, "move"), {10, 40});
    ExpectPoint(GetFixedPoint(kRect, c.name, "distort"), c.otherMode);
    ExpectPoint(GetFixedPoint(kRect, c.name, "Move"), c.otherMode);  // the mode is compared exactly
    // The fallbacks differ: the alignment becomes the centre, while the vector is that of the top
    // left corner.
    EXPECT_EQ(GetAlignment(c.name), ai::kAlignCenter);
    ExpectPoint(PointNameToVector(c.name), {-1, 1});
    EXPECT_EQ(PointNameToDirectionStr(c.name), "hv");
  }
}

// The edges are neither sorted nor swapped, so "TL" is simply the given left and top, here (30,
// 20).
TEST(AnchorPoints, AnInvertedRectangleIsTakenAsGiven) {
  ExpectPoint(GetFixedPoint({30, 20, 10, 40}, "TL", "x"), {30, 20});
  ExpectPoint(GetFixedPoint({30, 20, 10, 40}, "BR", "x"), {10, 40});
}

}  // namespace
