/*
 * Checks the easing curves against a table of known values and against two properties of their
 * shape. The parameterized test runs once per table row and covers both ends, two inner points and
 * progress outside the range. The separate test covers overshoot and symmetry, which single points
 * would not prove.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <tuple>

using Tween::Ease;
using Tween::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float quarter; // value at t = 0.25
    float half;    // value at t = 0.5
};

// Takes one table row per run, so a wrong curve fails under its own name.
class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, StartsAtZeroEndsAtOneAndPassesItsKnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    // The end has a small tolerance because a curve may reach 1 through rounded arithmetic, while
    // the start must match 0.
    EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-4f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-4f);
    // Progress outside [0, 1] is clamped.
    EXPECT_FLOAT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_NEAR(Evaluate(c.ease, 1.5f), 1.0f, 1e-6f);
}

// The values follow from the powers: InCubic gives 0.25^3 = 0.015625, OutCubic 1 - 0.75^3 =
// 0.578125. The last argument turns the name into the test's suffix, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseCurveTest,
    ::testing::Values(EaseCase{Ease::Linear, "Linear", 0.25f, 0.5f},
                      EaseCase{Ease::InQuad, "InQuad", 0.0625f, 0.25f},
                      EaseCase{Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
                      EaseCase{Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
                      EaseCase{Ease::InCubic, "InCubic", 0.015625f, 0.125f},
                      EaseCase{Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
                      EaseCase{Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
                      EaseCase{Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
                      EaseCase{Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
                      EaseCase{Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
                      // t^2 * (2.70158 t - 1.70158)
                      EaseCase{Ease::InBack, "InBack", -0.0641365f, -0.0876975f},
                      EaseCase{Ease::OutBack, "OutBack", 0.8174741f, 1.0876975f},
                      EaseCase{Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseTest, BackCurvesOvershootAndInOutCurvesAreSymmetric) {
    // At 0.3 the curve gives 0.09 * (0.810474 - 1.70158), about -0.08. OutBack mirrors it, so 0.7
    // gives about 1.08.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutBack}) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            // Each t lies below one half and 1 - t above it, so both branches are compared:
            // InOutQuad gives 0.02 at 0.1 and 0.98 at 0.9.
            EXPECT_NEAR(Evaluate(e, t) + Evaluate(e, 1.0f - t), 1.0f, 1e-5f) << static_cast<int>(e) << " at " << t;
        }
    }
}

} // namespace
