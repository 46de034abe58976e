#include "platform/easing_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace temset {
namespace {

TEST(EasingCurve, LinearIsTheIdentityBetweenItsEndsAndHoldsThemOutside) {
  const EasingCurve linear = EasingCurve::Linear();
  for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_FLOAT_EQ(linear.Evaluate(t), t) << t;
  EXPECT_EQ(linear.Evaluate(-2), 0);
  EXPECT_EQ(linear.Evaluate(7), 1);
  EXPECT_EQ(linear.Evaluate(std::nanf("")), 0);
}

TEST(EasingCurve, PiecesFollowTheKeysTangents) {
  // Slope 2 leaving (0, 0), flat arriving at (1, 1): the Hermite piece is 2t - t^2.
  const EasingCurve easeOut({{0, 0, 2, 2}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(easeOut.Evaluate(0.25f), 0.4375f);
  EXPECT_FLOAT_EQ(easeOut.Evaluate(0.5f), 0.75f);
  // Flat at both ends: smoothstep 3t^2 - 2t^3, here over a piece of length 2 from 1 to 3.
  const EasingCurve smooth({{3, 10, 0, 0}, {1, 0, 0, 0}});  // given out of order
  EXPECT_FLOAT_EQ(smooth.Evaluate(1.5f), 1.5625f);  // t = 0.25: 0.15625 x 10
  EXPECT_FLOAT_EQ(smooth.Evaluate(2), 5);
  EXPECT_EQ(smooth.keys().front().time, 1);
}

TEST(EasingCurve, KeysThatCannotMakeAPieceAreDropped) {
  const EasingCurve curve({{0, 0, 1, 1}, {0, 5, 1, 1}, {1, 1, 1, 1}, {0.5f, std::nanf(""), 0, 0}});
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_EQ(EasingCurve({}).Evaluate(0.5f), 0);
}

}  // namespace
}  // namespace temset
