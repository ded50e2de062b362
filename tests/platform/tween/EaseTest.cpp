/*
 * Checks the easing curves and the generated shake paths as plain functions, without a running
 * world. Each curve is sampled at its start, middle and end; shake paths are checked for their
 * point count, their bounds and their dependence on the seed.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "platform/tween/ShakePath.h"

namespace pr::test {
namespace {

struct EaseCase {
    const char* name;
    EaseFunction f;
    float mid;  // f(0.5)
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(c.f(0), 0.0f, 1e-5);
    // The ends need care in some curves: 1 - 2^(-10t) gives about 0.99902 at t = 1, which would
    // miss this tolerance.
    EXPECT_NEAR(c.f(1), 1.0f, 1e-5);
    EXPECT_NEAR(c.f(0.5f), c.mid, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseCurveTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.25f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f},
                                           EaseCase{"InCubic", Ease::InCubic, 0.125f},
                                           EaseCase{"OutCubic", Ease::OutCubic, 0.875f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.5f},
                                           EaseCase{"OutSine", Ease::OutSine, 0.70710678f},
                                           EaseCase{"InBack", Ease::InBack, -0.0876975f},
                                           EaseCase{"OutBack", Ease::OutBack, 1.0876975f},
                                           EaseCase{"InOutBack", Ease::InOutBack, 0.5f},
                                           EaseCase{"OutBounce", Ease::OutBounce, 0.765625f},
                                           EaseCase{"InBounce", Ease::InBounce, 0.234375f},
                                           EaseCase{"InOutBounce", Ease::InOutBounce, 0.5f},
                                           EaseCase{"OutExpo", Ease::OutExpo, 0.96875f},
                                           EaseCase{"InQuart", Ease::InQuart, 0.0625f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShakePathTest, StartsAndEndsAtZeroWithinStrength) {
    ShakePath p = ShakePath::Make(1.0f, Vec3{2, 1, 0}, 10, 90, false, 7);
    // Ten steps need eleven points, both ends included.
    EXPECT_EQ(p.points().size(), 11u);
    EXPECT_EQ(p.Sample(0), Vec3{});
    EXPECT_EQ(p.Sample(1), Vec3{});
    for (const Vec3& v : p.points()) {
        EXPECT_LE(std::abs(v.x), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(v.y), 1.0f + 1e-5f);
        // An axis with strength 0 must stay at exactly 0, so no tolerance is given here.
        EXPECT_EQ(v.z, 0.0f);
    }
}

TEST(ShakePathTest, SameSeedSamePathOtherSeedOtherPath) {
    auto a = ShakePath::Make(1.0f, Vec3{1, 1, 0}, 10, 90, true, 3);
    auto b = ShakePath::Make(1.0f, Vec3{1, 1, 0}, 10, 90, true, 3);
    auto c = ShakePath::Make(1.0f, Vec3{1, 1, 0}, 10, 90, true, 4);
    EXPECT_EQ(a.points(), b.points());
    // Only the seed differs, 3 against 4.
    EXPECT_NE(a.points(), c.points());
}

TEST(ShakePathTest, ShortShakeStillMovesOnce) {
    auto p = ShakePath::Make(0.05f, Vec3{1, 1, 0}, 10, 0, true, 9);
    // Scaled down from the first test, 0.05 would give less than one step. Three points still
    // remain, which leaves room for one displaced point between the ends.
    ASSERT_EQ(p.points().size(), 3u);
    EXPECT_GT(p.Sample(0.5f).Length(), 0.4f);
}

}  // namespace
}  // namespace pr::test
