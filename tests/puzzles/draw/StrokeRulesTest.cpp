/*
 * Checks the two pure rules behind a drawn stroke: when a new pointer position earns another
 * vertex, and how a point moves toward its goal.
 */
#include <gtest/gtest.h>

#include "puzzles/draw/StrokeRules.h"

namespace pr::test {
namespace {

TEST(StrokeRules, VertexOnlyBeyondATenthOfAUnit) {
    // The last element is the reference: measured from {5, 5}, every position below would add a
    // vertex.
    const std::vector<Vec2> last{{5, 5}, {0, 0}};
    EXPECT_FALSE(AddsVertex(last, {0.1f, 0}));
    EXPECT_TRUE(AddsVertex(last, {0.1001f, 0}));
    EXPECT_FALSE(AddsVertex(last, {0, -0.1f}));
    EXPECT_TRUE(AddsVertex(last, {0, -0.1001f}));
}

TEST(StrokeRules, NoVertexWithoutARecordedPoint) {
    EXPECT_FALSE(AddsVertex({}, {5, 5}));
}

TEST(StrokeRules, SmoothingLagsAndClamps) {
    EXPECT_EQ(SmoothToward({0, 0}, {4, 2}, 1), (Vec2{4, 2}));
    EXPECT_EQ(SmoothToward({0, 0}, {4, 2}, 0.25f), (Vec2{1, 0.5f}));
    EXPECT_EQ(SmoothToward({0, 0}, {4, 2}, 3), (Vec2{4, 2}));
    EXPECT_EQ(SmoothToward({1, 1}, {4, 2}, -1), (Vec2{1, 1}));
}

}  // namespace
}  // namespace pr::test
