/*
 * Checks that the random source is repeatable for a seed and that Range(low, high) includes low
 * and excludes high.
 */
#include "platform/services/SimRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace pr {
namespace {

std::vector<int> Draw(SimRandom& random, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(0, 1000));
    return out;
}

TEST(SimRandom, TheSameSeedDrawsTheSameNumbers) {
    SimRandom a(7), b(7), c(8);
    const std::vector<int> first = Draw(a, 20);
    EXPECT_EQ(first, Draw(b, 20));
    EXPECT_NE(first, Draw(c, 20));
    // Seeding again restarts the sequence even after 40 or so draws would have moved it on.
    a.Seed(7);
    EXPECT_EQ(Draw(a, 20), first);
}

TEST(SimRandom, StaysInsideTheHalfOpenRange) {
    SimRandom random(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = random.Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        seen.insert(v);
    }
    // Equality with the full set also proves that both end values, -2 and 2, are reached.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(SimRandom, EmptyAndExtremeRanges) {
    SimRandom random(1);
    // An empty or reversed range returns its lower argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    // The width of this range is 2^32 - 1, which does not fit an int.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace pr
