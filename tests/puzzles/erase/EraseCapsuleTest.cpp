/*
 * Exercises the erase arithmetic without a scene: clearing a capsule of pixels between two brush
 * positions, counting alpha, mapping world points to pixels, and judging the result. The picture
 * tests fill a small buffer with one colour, run EraseCapsule over it and read single pixels back,
 * so an expected value can be worked out by hand. The tables sample both sides of each border,
 * because rounding or a changed comparison would show there first. The last tests cover the padded
 * hit rectangle and the ratio rule that turns pixel counts into a met or failed goal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "puzzles/erase/EraseCapsule.h"

namespace pr::test {
namespace {

// A w × h picture of one alpha, in the bottom-up addressing of the erase rules.
struct Picture {
    int w, h;
    std::vector<std::uint32_t> words;
    // The low 24 bits are never zero, so cleared() can tell an erased pixel, whose whole word is
    // 0, from one that merely started with alpha 0. The alpha 0 row of AlphaRules depends on this.
    Picture(int w_, int h_, std::uint8_t alpha = 255)
        : w(w_), h(h_), words(std::size_t(w_) * h_, (std::uint32_t(alpha) << 24) | 0x336699u) {}
    // The view points into words and copies nothing: an erase through one view shows in the next,
    // and the Picture must outlive its views.
    ErasePixels view() { return ErasePixels{words.data(), w, h, w}; }
    std::uint8_t alpha(int x, int y) { return std::uint8_t(view().at(x, y) >> 24); }
    bool cleared(int x, int y) { return view().at(x, y) == 0; }
};

// The two lists are samples placed near the borders, not the full set of pixels a capsule erases
// or keeps.
struct CapsuleCase {
    const char* name;
    Vector2Int last, now;
    int r;
    std::vector<Vector2Int> erased;
    std::vector<Vector2Int> kept;
};

class CapsuleTable : public ::testing::TestWithParam<CapsuleCase> {};

// The samples separate a capsule from its bounding box. In RoundEnds, {8, 8} is about 2.83 px from
// the end {10, 10} and goes, while {7, 8} is about 3.6 px away and stays. In Diagonal, {11, 9} is
// about 1.41 px from the line and goes; {12, 8} is about 2.83 px away and stays at radius 2.
TEST_P(CapsuleTable, ErasesTheCapsuleBorderIncluded) {
    const CapsuleCase& c = GetParam();
    Picture pic(40, 30);
    EraseCapsule(pic.view(), c.last, c.now, c.r);
    for (Vector2Int p : c.erased) EXPECT_TRUE(pic.cleared(p.x, p.y)) << p.x << "," << p.y;
    for (Vector2Int p : c.kept) EXPECT_FALSE(pic.cleared(p.x, p.y)) << p.x << "," << p.y;
}

// The scanned box is half-open (up to but excluding its upper corner), so the capsule's top
// row and right column at exactly the radius stay; its bottom and left borders go.
INSTANTIATE_TEST_SUITE_P(
    Erase, CapsuleTable,
    ::testing::Values(CapsuleCase{"HorizontalSide",
                                  {10, 10},
                                  {20, 10},
                                  3,
                                  {{15, 7}, {10, 10}, {20, 10}, {12, 12}},
                                  {{15, 6}, {15, 13}, {15, 14}}},
                      CapsuleCase{"RoundEnds",
                                  {10, 10},
                                  {20, 10},
                                  3,
                                  {{7, 10}, {22, 12}, {8, 8}},
                                  {{6, 10}, {23, 10}, {24, 10}, {23, 12}, {7, 8}}},
                      CapsuleCase{"Diagonal",
                                  {5, 5},
                                  {15, 15},
                                  2,
                                  {{10, 10}, {11, 9}, {9, 11}, {11, 11}},
                                  {{12, 8}, {8, 12}, {15, 5}}},
                      CapsuleCase{
                          "SameEndsEraseNothing", {10, 10}, {10, 10}, 5, {}, {{10, 10}, {11, 10}}},
                      CapsuleCase{"OnePixelStep",
                                  {10, 10},
                                  {11, 10},
                                  1,
                                  {{9, 10}, {10, 9}, {11, 9}},
                                  {{12, 10}, {10, 11}, {13, 10}, {8, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EraseCapsule, CountsOnlyWhatItClearsAndReportsItsClippedBox) {
    Picture pic(40, 30);
    CapsuleResult first = EraseCapsule(pic.view(), {10, 10}, {20, 10}, 3);
    EXPECT_GT(first.erased, 0);
    // The box is the segment grown by the radius: 10 - 3 = 7 up to 20 + 3 = 23 across, and 7 up to
    // 13 in height. The upper values are exclusive.
    EXPECT_EQ(first.x0, 7);
    EXPECT_EQ(first.y0, 7);
    EXPECT_EQ(first.x1, 23);
    EXPECT_EQ(first.y1, 13);
    // The same capsule again finds nothing left to erase.
    EXPECT_EQ(EraseCapsule(pic.view(), {10, 10}, {20, 10}, 3).erased, 0);
}

TEST(EraseCapsule, BoxCornersOutsideThePictureAreClamped) {
    Picture pic(10, 10);
    // Unclamped, the box would run from -8 to 5 on both axes. Pixel {4, 4} still goes, being about
    // 2.83 px from the end {2, 2}.
    CapsuleResult r = EraseCapsule(pic.view(), {-5, -5}, {2, 2}, 3);
    EXPECT_EQ(r.x0, 0);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.x1, 5);
    EXPECT_EQ(r.y1, 5);
    EXPECT_TRUE(pic.cleared(0, 0));
    EXPECT_TRUE(pic.cleared(4, 4));

    // Both ends lie well past the 10 × 10 picture, so clamping leaves a box without area, which
    // has to report empty and a zero count.
    CapsuleResult far = EraseCapsule(pic.view(), {30, 30}, {40, 35}, 3);
    EXPECT_TRUE(far.empty());
    EXPECT_EQ(far.erased, 0);
    // A box past the top-right corner: the upper clamps hold too.
    CapsuleResult corner = EraseCapsule(pic.view(), {8, 8}, {12, 12}, 2);
    EXPECT_EQ(corner.x1, 10);
    EXPECT_EQ(corner.y1, 10);
    EXPECT_TRUE(pic.cleared(9, 9));
}

// The two thresholds differ on purpose in the table: alphas 13 and 25 can be erased yet do not
// count toward a picture's total.
struct AlphaCase {
    std::uint8_t alpha;
    bool erasable;
    bool counted;
};

class AlphaRules : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaRules, ErasableAboveAFiftiethCountedAboveATenth) {
    const AlphaCase& c = GetParam();
    EXPECT_EQ(ErasableAlpha(c.alpha), c.erasable) << int(c.alpha);
    EXPECT_EQ(CountedAlpha(c.alpha), c.counted) << int(c.alpha);
    Picture pic(20, 20, c.alpha);
    // The total is taken before the stroke, while all 20 × 20 = 400 pixels still have their alpha;
    // counted afterwards it would miss the cleared ones.
    EXPECT_EQ(CountOpaque(pic.view()), c.counted ? 400 : 0);
    CapsuleResult r = EraseCapsule(pic.view(), {5, 10}, {15, 10}, 2);
    EXPECT_EQ(r.erased > 0, c.erasable);
    EXPECT_EQ(pic.cleared(10, 10), c.erasable);
}

// 8-bit alpha: 12/255 ≈ 0.047 and 13/255 ≈ 0.051 straddle 0.05; 25/255 ≈ 0.098 and
// 26/255 ≈ 0.102 straddle 0.1.
INSTANTIATE_TEST_SUITE_P(Erase, AlphaRules,
                         ::testing::Values(AlphaCase{0, false, false}, AlphaCase{12, false, false},
                                           AlphaCase{13, true, false}, AlphaCase{25, true, false},
                                           AlphaCase{26, true, true}, AlphaCase{255, true, true}));

TEST(EraseCapsule, FaintPixelsAreClearedAndCountedThoughLeftOutOfTheTotal) {
    Picture pic(20, 20, 20);  // 0.078: erasable, not part of the total
    EXPECT_EQ(CountOpaque(pic.view()), 0);
    // The erased count can thus exceed the total, here a positive count against 0. The rows with
    // total 0 in the ErasureGoal table cover what the goal makes of that.
    EXPECT_GT(EraseCapsule(pic.view(), {5, 10}, {15, 10}, 2).erased, 0);
}

TEST(WorldToPixel, MapsOverTheBoundsAndTruncatesTowardZero) {
    const Vec2 min{-1, -0.5f}, size{2, 1};
    // The scale is 200 px over 2 units, so 100 px per unit: x gives (0 + 1) × 100 = 100 and y
    // gives (0 + 0.5) × 100 = 50.
    EXPECT_EQ(WorldToPixel({0, 0}, min, size, 200, 100), (Vector2Int{100, 50}));
    EXPECT_EQ(WorldToPixel({-1, -0.5f}, min, size, 200, 100), (Vector2Int{0, 0}));
    EXPECT_EQ(WorldToPixel({0.999f, 0.4999f}, min, size, 200, 100), (Vector2Int{199, 99}));
    // Outside the box: -0.5 px truncates to 0, -1.5 px to -1; past the far edge goes on.
    EXPECT_EQ(WorldToPixel({-1.005f, -0.515f}, min, size, 200, 100), (Vector2Int{0, -1}));
    // (1.2 + 1) × 100 = 220 in a picture 200 wide: the mapping does not clamp, so a result may not
    // be used as an index without a bounds check.
    EXPECT_EQ(WorldToPixel({1.2f, 0}, min, size, 200, 100), (Vector2Int{220, 50}));
}

TEST(EraseHitRect, PadsThePictureOnEverySide) {
    Rect r = EraseHitRect({1, 2}, 200, 100);
    // 200 px make 2 units, so the left edge is 1 - 1 - 0.26 = -0.26 and the width 2 + 2 × 0.26 =
    // 2.52.
    EXPECT_FLOAT_EQ(r.x, -0.26f);
    EXPECT_FLOAT_EQ(r.y, 1.24f);
    EXPECT_FLOAT_EQ(r.width, 2.52f);
    EXPECT_FLOAT_EQ(r.height, 1.52f);
    // The rectangle is half-open: its lower left corner belongs to it, its right and top edges do
    // not.
    EXPECT_TRUE(HitRectHolds(r, {r.x, r.y}));
    EXPECT_FALSE(HitRectHolds(r, {r.x + r.width, 2}));
    EXPECT_FALSE(HitRectHolds(r, {1, r.y + r.height}));
    EXPECT_FALSE(HitRectHolds(r, {r.x - 0.001f, 2}));
    // An odd size keeps its half pixel.
    EXPECT_FLOAT_EQ(EraseHitRect({0, 0}, 101, 101).x, -0.505f - 0.26f);
}

struct GoalCase {
    bool target;
    float count, total, ratio;
    bool met;
};

class ErasureGoal : public ::testing::TestWithParam<GoalCase> {};

// With a total of 0 the two kinds give opposite answers: 0 erased fails a target and passes a
// protected part, 3 erased passes a target and fails a protected part.
TEST_P(ErasureGoal, TargetsReachTheirRatioProtectedPartsStayBelowIt) {
    const GoalCase& c = GetParam();
    EXPECT_EQ(ErasureGoalMet(c.target, c.count, c.total, c.ratio), c.met)
        << c.count << "/" << c.total << " vs " << c.ratio;
}

INSTANTIATE_TEST_SUITE_P(
    Erase, ErasureGoal,
    ::testing::Values(GoalCase{true, 50, 100, 0.5f, true},    // exactly the ratio passes
                      GoalCase{true, 49, 100, 0.5f, false},   //
                      GoalCase{true, 0, 100, 0.0f, true},     //
                      GoalCase{false, 20, 100, 0.2f, false},  // exactly the ratio fails
                      GoalCase{false, 19, 100, 0.2f, true},   //
                      GoalCase{false, 0, 0, 0.2f, true},      // nothing opaque, nothing erased
                      GoalCase{false, 3, 0, 0.2f, false},     // nothing opaque, faint pixels erased
                      GoalCase{true, 0, 0, 0.5f, false}, GoalCase{true, 3, 0, 0.5f, true}));

}  // namespace
}  // namespace pr::test
