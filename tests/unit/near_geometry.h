// Expectations on computed coordinates, equal up to rounding.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "AITypes.h"

inline void ExpectNearPoint(AIRealPoint actual, AIRealPoint expected) {
  EXPECT_NEAR(actual.h, expected.h, 1e-9);
  EXPECT_NEAR(actual.v, expected.v, 1e-9);
}

// An absent rectangle fails.
inline void ExpectNearRect(const std::optional<AIDoubleRect>& actual, const AIDoubleRect& expected) {
  ASSERT_TRUE(actual.has_value());
  ExpectNearPoint({actual->left, actual->top}, {expected.left, expected.top});
  ExpectNearPoint({actual->right, actual->bottom}, {expected.right, expected.bottom});
}
