/*
 * Checks the matrix and rectangle arithmetic that the host offers plug-ins through the real math
 * suite. The suite's functions return an error code and write the result through a pointer, so the
 * tests check the code first and the result after it. Matrices are judged by where they send a
 * point, rectangles with the y axis pointing up, so that a top lies above its bottom. Boundaries
 * are part of a rectangle: touching counts as overlapping and a corner counts as inside.
 */
#include <cmath>
#include <numbers>

#include "AIRealMath.h"
#include "host_fixture.h"

namespace {

class HostRealMathTest : public HostDocumentTest {
 protected:
  const AIRealMathSuite* math_ = Acquire<AIRealMathSuite>(kAIRealMathSuite);

  // Takes the point by value so that a test can pass a braced literal. It uses EXPECT_EQ because
  // the ASSERT macros can't be used in a function that returns a value.
  AIRealPoint Transformed(const AIRealMatrix& m, AIRealPoint p) {
    AIRealPoint out;
    EXPECT_EQ(math_->TransformPoint(&m, &p, &out), kNoErr);
    return out;
  }
};

TEST_F(HostRealMathTest, ConcatenationAppliesTheFirstMatrixFirst) {
  AIRealMatrix scale, move, scaleThenMove, moveThenScale;
  ASSERT_EQ(math_->SetScaleMatrix(&scale, 2, 3), kNoErr);
  ASSERT_EQ(math_->SetTranslationMatrix(&move, 10, 20), kNoErr);
  ASSERT_EQ(math_->ConcatMatrices(&scale, &move, &scaleThenMove), kNoErr);
  ASSERT_EQ(math_->ConcatMatrices(&move, &scale, &moveThenScale), kNoErr);
  // (1, 1) scaled is (2, 3) and then moved is (12, 23). The other way round it is moved to (11,
  // 21) and then scaled to (22, 63).
  EXPECT_EQ(Transformed(scaleThenMove, {1, 1}), (AIRealPoint{12, 23}));
  EXPECT_EQ(Transformed(moveThenScale, {1, 1}), (AIRealPoint{22, 63}));

  AIRealMatrix quarter;
  ASSERT_EQ(math_->SetRotationMatrix(&quarter, std::numbers::pi / 2), kNoErr);
  const AIRealPoint turned = Transformed(quarter, {1, 0});
  // Pi / 2 has no exact double, so its cosine comes out as a tiny number rather than 0; hence the
  // tolerance.
  EXPECT_NEAR(turned.h, 0, 1e-12);
  EXPECT_NEAR(turned.v, 1, 1e-12);  // counter-clockwise with y up
}

TEST_F(HostRealMathTest, RectanglesJoinContainAndOverlap) {
  const AIRealRect box{0, 10, 10, 0};
  struct Case {
    AIRealRect other;
    bool inside;
    bool overlap;
  };
  // Sides are left, top, right, bottom. {10, 10, 20, 0} shares just the edge at 10 with the box
  // and overlaps, while {11, 10, 20, 0} doesn't reach it. The last case surrounds the box: it
  // overlaps without being inside.
  const Case cases[] = {
      {{2, 8, 8, 2}, true, true},      {{0, 10, 10, 0}, true, true},    {{5, 15, 15, 5}, false, true},
      {{10, 10, 20, 0}, false, true},  {{11, 10, 20, 0}, false, false}, {{0, -1, 10, -5}, false, false},
      {{-5, 20, 20, -5}, false, true},
  };
  for (const Case& c : cases) {
    bool inside = false, overlap = false;
    ASSERT_EQ(math_->RectInRect(&c.other, &box, &inside), kNoErr);
    ASSERT_EQ(math_->RectsOverlap(&c.other, &box, &overlap), kNoErr);
    EXPECT_EQ(inside, c.inside) << c.other.left << " " << c.other.top;
    EXPECT_EQ(overlap, c.overlap) << c.other.left << " " << c.other.top;
  }
  AIRealRect joined;
  const AIRealRect other{20, 5, 30, -5};
  ASSERT_EQ(math_->UnionRects(&box, &other, &joined), kNoErr);
  // The union takes the outermost side each time, so it also covers the gap from 10 to 20 between
  // the two.
  EXPECT_EQ(joined, (AIRealRect{0, 10, 30, -5}));

  for (const auto& [point, inside] : {std::pair{AIRealPoint{5, 5}, true}, std::pair{AIRealPoint{10, 0}, true},
                                      std::pair{AIRealPoint{10.5, 5}, false}, std::pair{AIRealPoint{5, -1}, false}}) {
    // Starts as the opposite of the expected answer, so a call that writes nothing fails the
    // check.
    bool answer = !inside;
    ASSERT_EQ(math_->PointInRect(&point, &box, &answer), kNoErr);
    EXPECT_EQ(answer, inside) << point.h << " " << point.v;
  }

  // Empty means no width, no height, or sides the wrong way round: {10, 10, 0, 0} ends left of its
  // start, and {0, 0, 10, 10} has its top below its bottom.
  for (const auto& [rect, empty] :
       {std::pair{box, false}, std::pair{AIRealRect{0, 10, 0, 0}, true}, std::pair{AIRealRect{0, 0, 10, 0}, true},
        std::pair{AIRealRect{10, 10, 0, 0}, true}, std::pair{AIRealRect{0, 0, 10, 10}, true}}) {
    bool answer = !empty;
    ASSERT_EQ(math_->RectEmpty(&rect, &answer), kNoErr);
    EXPECT_EQ(answer, empty) << rect.left << " " << rect.top << " " << rect.right << " " << rect.bottom;
  }
}

TEST_F(HostRealMathTest, NullArgumentsAreRefused) {
  AIRealMatrix m;
  const AIRealRect box{};
  EXPECT_EQ(math_->SetScaleMatrix(nullptr, 1, 1), kBadParameterErr);
  // `m` is given as input and as output, so the null second matrix is what gets refused.
  EXPECT_EQ(math_->ConcatMatrices(&m, nullptr, &m), kBadParameterErr);
  EXPECT_EQ(math_->UnionRects(&box, &box, nullptr), kBadParameterErr);
  EXPECT_EQ(math_->RectsOverlap(nullptr, &box, nullptr), kBadParameterErr);
}

}  // namespace
