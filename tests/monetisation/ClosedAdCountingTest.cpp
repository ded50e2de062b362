/*
 * Pins the rules applied when a forced ad closes: which count events go out, whether the
 * attribution milestone is reached and what the count becomes. The first two take the count from
 * before the close, so an event name ends in that count plus one.
 */
#include "monetisation/ClosedAdCounting.h"

#include <gtest/gtest.h>

#include <limits>

namespace pr {
namespace {

using Events = std::vector<std::string>;

TEST(ClosedAdCounting, EventsByLaunchAndLoginDay) {
    struct Case {
        int closedBefore, session, loginDay;
        Events events;
    };
    // Session 1 sends the Session_1 and Session_2 events, session 2 only the latter. Days work
    // alike but are named one lower: login day 1 sends Day_0 and Day_1, login day 2 only Day_1.
    const Case cases[] = {
        {0,
         1,
         1,
         {"Event_CPA_Session_1_FullAds_1", "Event_CPA_Session_2_FullAds_1",
          "Event_CPA_Day_0_FullAds_1", "Event_CPA_Day_1_FullAds_1"}},
        {2, 2, 2, {"Event_CPA_Session_2_FullAds_3", "Event_CPA_Day_1_FullAds_3"}},
        {4,
         1,
         2,
         {"Event_CPA_Session_1_FullAds_5", "Event_CPA_Session_2_FullAds_5",
          "Event_CPA_Day_1_FullAds_5"}},
        {6,
         2,
         1,
         {"Event_CPA_Session_2_FullAds_7", "Event_CPA_Day_0_FullAds_7",
          "Event_CPA_Day_1_FullAds_7"}},
        // Later launches and login days send nothing for their family.
        {3, 3, 1, {"Event_CPA_Day_0_FullAds_4", "Event_CPA_Day_1_FullAds_4"}},
        {3, 1, 3, {"Event_CPA_Session_1_FullAds_4", "Event_CPA_Session_2_FullAds_4"}},
        {1, 5, 9, {}},
        // The tenth closed ad is the last counted; the eleventh sends nothing.
        {9, 2, 2, {"Event_CPA_Session_2_FullAds_10", "Event_CPA_Day_1_FullAds_10"}},
        {10, 1, 1, {}},
        {-1, 1, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClosedAdEvents(c.closedBefore, c.session, c.loginDay), c.events)
            << c.closedBefore << " " << c.session << " " << c.loginDay;
}

TEST(ClosedAdCounting, AttributionAtTheSeventhAdOfTheFirstLaunchOnly) {
    struct Case {
        int closedBefore, session;
        bool sent;
    };
    // A closedBefore of 6 makes the closing ad the seventh; 5 and 7 show that the test is for
    // equality, not for a minimum.
    const Case cases[] = {{6, 1, true}, {5, 1, false}, {7, 1, false}, {6, 2, false}, {6, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ClosedAdReachesAttribution(c.closedBefore, c.session), c.sent)
            << c.closedBefore << " " << c.session;
}

TEST(ClosedAdCounting, CountGoesUpByOneAndSaturates) {
    EXPECT_EQ(ClosedAdCountAfter(0), 1);
    EXPECT_EQ(ClosedAdCountAfter(10), 11);
    // One more than the largest int would be signed overflow, which is undefined, so the count
    // stays where it is.
    EXPECT_EQ(ClosedAdCountAfter(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace pr
