// The level rules' geometry: the box of the hint points, the walls, the search slots.
#include <gtest/gtest.h>

#include "puzzles/PointBox.h"
#include "puzzles/SearchSlots.h"

namespace pr::test {
namespace {

// A single point gives a box of no size, so no edge may start from zero. In the second box, left
// comes from (-3, 0.5), right and top from (4, 6), bottom from (0, -1).
TEST(PointBox, FirstPointSetsTheBoxLaterOnesWiden) {
    PointBox one = PointBox::Of({{1, 2}});
    EXPECT_EQ(one.left, 1);
    EXPECT_EQ(one.right, 1);
    EXPECT_EQ(one.bottom, 2);
    EXPECT_EQ(one.top, 2);
    PointBox box = PointBox::Of({{1, 2}, {-3, 0.5f}, {4, 6}, {0, -1}});
    EXPECT_EQ(box.left, -3);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, -1);
    EXPECT_EQ(box.top, 6);
}

TEST(PointBox, WallsStandDistanceOutsideWithTheirOtherCoordinateZero) {
    auto walls = PointBox{-3, 4, -1, 6}.WallPositions(3.5f);
    EXPECT_EQ(walls[0], (Vec3{-6.5f, 0, 0}));
    EXPECT_EQ(walls[1], (Vec3{7.5f, 0, 0}));
    EXPECT_EQ(walls[2], (Vec3{0, -4.5f, 0}));
    EXPECT_EQ(walls[3], (Vec3{0, 9.5f, 0}));
}

TEST(SearchSlots, RowLayoutUpToThreeItems) {
    struct Case {
        int items;
        std::vector<float> xs;
    };
    // Slots stand two units apart, centred on zero: slot i of n is at 2i - (n - 1), so slot 0 of
    // three is at -2.
    const Case cases[] = {{1, {0}}, {2, {-1, 1}}, {3, {-2, 0, 2}}};
    for (const Case& c : cases)
        for (int i = 0; i < c.items; ++i) {
            auto x = SearchSlotX(c.items, i);
            ASSERT_TRUE(x.has_value()) << c.items << " items, slot " << i;
            EXPECT_EQ(*x, c.xs[i]) << c.items << " items, slot " << i;
        }
}

// Slots count from zero, so slot 2 of two items is already out of range.
TEST(SearchSlots, FourItemsOrOutOfRangeKeepTheTemplate) {
    EXPECT_FALSE(SearchSlotX(4, 0).has_value());
    EXPECT_FALSE(SearchSlotX(0, 0).has_value());
    EXPECT_FALSE(SearchSlotX(2, 2).has_value());
}

}  // namespace
}  // namespace pr::test
