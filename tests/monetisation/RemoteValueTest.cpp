/*
 * Pins how TruncateRemoteValue turns a double into a 32-bit setting: the fraction is dropped
 * toward zero, values out of range clamp to the nearest limit, and NaN gives 0.
 */
#include "monetisation/RemoteValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pr {
namespace {

TEST(TruncateRemoteValue, TruncatesTowardZero) {
    struct Case {
        double value;
        std::int32_t setting;
    };
    // -6.7 gives -6, where rounding down would give -7; 1e12 exceeds 2147483647, so it has to be
    // clamped.
    const Case cases[] = {{45, 45},
                          {12.9, 12},
                          {-0.5, 0},
                          {-1, -1},
                          {-6.7, -6},
                          {0.99, 0},
                          {1e12, std::numeric_limits<std::int32_t>::max()},
                          {-1e12, std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) EXPECT_EQ(TruncateRemoteValue(c.value), c.setting) << c.value;
}

TEST(TruncateRemoteValue, NotANumberReadsAsZero) {
    EXPECT_EQ(TruncateRemoteValue(std::nan("")), 0);
    EXPECT_EQ(TruncateRemoteValue(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace pr
