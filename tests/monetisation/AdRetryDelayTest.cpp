/*
 * Checks the wait before an ad load is tried again: it doubles with each failure up to 64 seconds,
 * and is one second for a zero or negative count.
 */
#include "monetisation/AdRetryDelay.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(AdRetryDelay, DoublesFromTwoSecondsAndHoldsAtSixtyFour) {
    struct Case {
        int failures;
        float seconds;
    };
    const Case cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {100, 64}};
    for (const Case& c : cases) EXPECT_EQ(AdRetryDelay(c.failures), c.seconds) << c.failures;
}

TEST(AdRetryDelay, NoFailureYetWaitsOneSecond) {
    EXPECT_EQ(AdRetryDelay(0), 1.0f);
    EXPECT_EQ(AdRetryDelay(-3), 1.0f);
}

}  // namespace
}  // namespace pr
