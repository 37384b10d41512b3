/*
 * Fits named art into a 200 x 200 frame and compares the bounds it ends with against rectangles
 * worked out by hand. Each test reopens one small document, runs a fit and reads the bounds back
 * from the art. A fit changes the open document, so a case that skipped the reopening would start
 * from the result of the one before. Rectangles run left, top, right, bottom with y pointing up.
 */
#include <cmath>
#include <optional>

#include "art/ArtBounds.h"
#include "art/FitArtIntoFrame.h"
#include "near_geometry.h"
#include "plugin_document_fixture.h"

namespace {

// "box" is 100 x 50 with a stroke 2 wide; the frame is 200 x 200.
const char* kFrameLayers = R"([{"art": [
  {"type": "path", "name": "box", "rect": [0, 50, 100, 0], "stroke": {"gray": 0}, "strokeWidth": 2},
  {"type": "path", "name": "line", "points": [[0, 0], [100, 0]]},
  {"type": "compound", "name": "compound", "children": [{"type": "path", "name": "member", "rect": [0, 10, 10, 0]}]},
  {"type": "group", "name": "group", "children": [
    {"type": "path", "rect": [0, 10, 10, 0]}, {"type": "path", "rect": [20, 10, 30, 0]}]},
  {"type": "group", "name": "empty", "children": []},
  {"type": "path", "name": "frame", "rect": [1000, 1200, 1200, 1000], "stroke": {"gray": 0}, "strokeWidth": 10}
]}])";

constexpr AIDoubleRect kFrame{1000, 1200, 1200, 1000};

class FitArtIntoFrameTest : public PluginDocumentTest {
 protected:
  // A fresh copy of the document for every fit.
  static void Reopen() { Open(kFrameLayers); }
  static std::optional<AIDoubleRect> Bounds(const char* name, bool preview = false) {
    return ReadArtBounds(Named(name), preview);
  }
  // Method and alignment come in as plain ints and are cast here, so values such as -1 can be
  // passed too.
  static bool Fit(const char* name, int method, int alignment, bool preview = false) {
    return TransformArtForClipping(Named(name), kFrame, ai::PlaceMethod(method), ai::PlaceAlignment(alignment),
                                   preview);
  }
};

TEST_F(FitArtIntoFrameTest, PlaceMethodsScaleAboutTheCentre) {
  struct Case {
    int method;
    AIDoubleRect bounds;  // centred in the frame
  };
  // The factors are 200 / 100 = 2 across and 200 / 50 = 4 up: covering takes the larger, fitting
  // inside the smaller. 4, 7 and -1 leave the size alone but still centre the box.
  const Case cases[] = {
      {0, {1050, 1125, 1150, 1075}},  // as it is
      {1, {900, 1200, 1300, 1000}},   // x 4: covers the frame
      {2, {1000, 1150, 1200, 1050}},  // x 2: fits inside
      {3, {1000, 1200, 1200, 1000}},  // x 2 across, x 4 up
      {4, {1050, 1125, 1150, 1075}}, {7, {1050, 1125, 1150, 1075}}, {-1, {1050, 1125, 1150, 1075}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Reopen();
    ASSERT_TRUE(Fit("box", c.method, ai::kAlignCenter));
    ExpectNearRect(Bounds("box"), c.bounds);
  }
}

TEST_F(FitArtIntoFrameTest, StrokesFollowTheMeanScale) {
  Reopen();
  ASSERT_TRUE(Fit("box", ai::kPlaceStretch, ai::kAlignCenter));
  const double halfStroke = std::sqrt(8.0);  // 2 x sqrt(2 x 4), halved
  ExpectNearRect(Bounds("box", true), {1000 - halfStroke, 1200 + halfStroke, 1200 + halfStroke, 1000 - halfStroke});
}

TEST_F(FitArtIntoFrameTest, AlignmentsPutTheArtAtItsPlaceInTheFrame) {
  struct Case {
    int alignment;
    AIDoubleRect bounds;
  };
  // The 100 x 50 box, unscaled.
  const Case cases[] = {
      {0, {1000, 1200, 1100, 1150}}, {1, {1000, 1125, 1100, 1075}}, {2, {1000, 1050, 1100, 1000}},
      {3, {1050, 1200, 1150, 1150}}, {4, {1050, 1125, 1150, 1075}}, {5, {1050, 1050, 1150, 1000}},
      {6, {1100, 1200, 1200, 1150}}, {7, {1100, 1125, 1200, 1075}}, {8, {1100, 1050, 1200, 1000}},
      {9, {0, 50, 100, 0}},          {-1, {0, 50, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    Reopen();
    // Values run down the columns, 0 to 2 at the left, 3 to 5 in the middle, 6 to 8 at the right.
    // 9 and -1 move nothing, yet the fit still succeeds.
    ASSERT_TRUE(Fit("box", ai::kPlaceUnscaled, c.alignment));
    ExpectNearRect(Bounds("box"), c.bounds);
  }
}

TEST_F(FitArtIntoFrameTest, PreviewBoundsAlignTheStroke) {
  Reopen();
  ASSERT_TRUE(Fit("box", ai::kPlaceUnscaled, ai::kAlignTopLeft, true));
  // With its stroke the box is 102 x 52, and that outer edge goes to the corner: 1000 + 102 and
  // 1200 - 52.
  ExpectNearRect(Bounds("box", true), {1000, 1200, 1102, 1148});
}

TEST_F(FitArtIntoFrameTest, AnAxisWithoutExtentKeepsItsScale) {
  Reopen();
  ASSERT_TRUE(Fit("line", ai::kPlaceFitInside, ai::kAlignCenter));
  // Without height the vertical factor stays 1 while the horizontal one is 2. Fitting inside takes
  // the smaller, so the line is centred at its old length.
  ExpectNearRect(Bounds("line"), {1050, 1100, 1150, 1100});
}

TEST_F(FitArtIntoFrameTest, GroupsAreFittedByTheirLeaves) {
  Reopen();
  ASSERT_TRUE(Fit("group", ai::kPlaceStretch, ai::kAlignCenter));
  // The two leaves span 30 x 10 together, so the factors are 200 / 30 and 200 / 10.
  ExpectNearRect(Bounds("group"), kFrame);
}

TEST_F(FitArtIntoFrameTest, MembersOfCompoundPathsStayPut) {
  Reopen();
  EXPECT_TRUE(Fit("member", ai::kPlaceFitInside, ai::kAlignTopLeft));
  ExpectNearRect(Bounds("member"), {0, 10, 10, 0});
}

TEST_F(FitArtIntoFrameTest, ArtThatCannotBeMeasuredIsNotFitted) {
  Reopen();
  EXPECT_FALSE(Fit("empty", ai::kPlaceFitInside, ai::kAlignCenter));

  // Measured before but not after the scaling (the second call checks where the scaling takes it):
  // the scaling stays, the move is not made.
  host::App().faults.Add({"AI Art Suite", "GetArtTransformBounds", kCantHappenErr, 2, 1});
  EXPECT_FALSE(Fit("box", ai::kPlaceFitInside, ai::kAlignCenter));
  // The box is 200 x 100 about its own centre, (50, 25), not the frame's.
  ExpectNearRect(Bounds("box"), {-50, 75, 150, -25});
}

TEST_F(FitArtIntoFrameTest, AFrameObjectIsTakenByItsGeometricBounds) {
  Reopen();
  EXPECT_TRUE(TransformArtForClipping(Named("box"), Named("frame"), ai::kPlaceFitInside, ai::kAlignTopLeft, false));
  // The frame's stroke is 10 wide, so its outer edge would start at 995 instead of 1000.
  ExpectNearRect(Bounds("box"), {1000, 1200, 1200, 1100});
  EXPECT_FALSE(TransformArtForClipping(Named("box"), Named("empty"), ai::kPlaceFitInside, ai::kAlignCenter, false));
}

}  // namespace
