// The one rule by which the command line, the tools and the developer level jump read a whole
// number: decimal digits only, within the caller's range and the type's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/WholeNumber.h"

namespace pr::test {
namespace {

// Signs, blanks, fractions, exponents and hex prefixes are all refused, while leading zeros are
// allowed: 007 reads as 7. 2147483647 is the last value taken and 2147483648 is refused rather
// than wrapped.
TEST(WholeNumber, TakesOnlyDigitsWithinTheRange) {
    const struct {
        const char* text;
        bool taken;
        long value;  // when taken
    } cases[] = {
        {"0", true, 0},           {"7", true, 7},
        {"007", true, 7},         {"2147483647", true, 2147483647},
        {"", false, 0},           {"+12", false, 0},
        {"-3", false, 0},         {"-0", false, 0},
        {"+-1", false, 0},        {" 7", false, 0},
        {"7 ", false, 0},         {"1 2", false, 0},
        {"\t5", false, 0},        {"12a", false, 0},
        {"1.5", false, 0},        {"1e3", false, 0},
        {"0x10", false, 0},       {"abc", false, 0},
        {"2147483648", false, 0}, {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Lies outside the accepted range of 0 to INT32_MAX, so a refused text that wrote anything
        // would show.
        std::int32_t out = -1;
        EXPECT_EQ(ParseWholeNumber(c.text, out, 0, INT32_MAX), c.taken);
        EXPECT_EQ(out, c.taken ? c.value : -1) << "a refused text leaves the number alone";
    }
}

// Both ends of the range belong to it: 1000000 is taken, 1000001 and 0 are not, and level keeps
// 1000000 through both refusals.
TEST(WholeNumber, KeepsToTheCallersRangeAndType) {
    int level = 0;
    EXPECT_TRUE(ParseWholeNumber("1000000", level, 1, 1000000));
    EXPECT_FALSE(ParseWholeNumber("1000001", level, 1, 1000000));
    EXPECT_FALSE(ParseWholeNumber("0", level, 1, 1000000));
    EXPECT_EQ(level, 1000000);
    unsigned seed = 0;
    EXPECT_TRUE(ParseWholeNumber("4294967295", seed, 0u, 4294967295u));
    EXPECT_EQ(seed, 4294967295u);
    // One past the largest unsigned value must fail, not wrap round to 0.
    EXPECT_FALSE(ParseWholeNumber("4294967296", seed, 0u, 4294967295u));
    long frames = 0;
    // Passes just the three characters 250, cut from a longer string, with long as the target
    // type.
    EXPECT_TRUE(ParseWholeNumber(std::string("250x9").substr(0, 3), frames, 0L, 1000000000L));
    EXPECT_EQ(frames, 250);
}

}  // namespace
}  // namespace pr::test
