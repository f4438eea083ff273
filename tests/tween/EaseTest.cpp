// Easing curves: every curve keeps its ends, and the ones the game names have their shape.
#include <gtest/gtest.h>

#include "tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

// The loop walks the enum by number, so it relies on Linear coming first, InOutBounce last and no
// gaps between them. A curve added after InOutBounce would not be covered.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutsideTime) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(ease, 1.5f), 1.0f);
  }
}

// The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, OutExpo is 1 - 2^-5
// = 0.96875, and InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375.
TEST(Ease, MidpointsHaveTheCurvesShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutExpo, 0.5f, 0.96875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, BackAndElasticOvershootWhileBounceStaysInside) {
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
  // The upper bound leaves a little room for float rounding near the peaks.
  for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
    EXPECT_GE(EaseValue(Ease::OutBounce, t), 0.0f);
    EXPECT_LE(EaseValue(Ease::OutBounce, t), 1.0f + 1e-6f);
  }
}
