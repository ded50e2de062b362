/*
 * Pure functions of their arguments: the caller supplies the stored numbers, saves the new count
 * and sends the names returned.
 */
#include "monetisation/ClosedAdCounting.h"

#include <limits>

namespace pr {

int ClosedAdCountAfter(int closedBefore) {
    return closedBefore < std::numeric_limits<int>::max() ? closedBefore + 1 : closedBefore;
}

std::vector<std::string> ClosedAdEvents(int closedBefore, int session, int loginDay) {
    std::vector<std::string> events;
    // The suffix is the new count, so 0 gives "_1" and 9 gives "_10"; a negative or larger count
    // gives an empty list.
    if (closedBefore < 0 || closedBefore > 9) return events;
    const std::string n = std::to_string(closedBefore + 1);
    if (session == 2) {
        events.push_back("Event_CPA_Session_2_FullAds_" + n);
    } else if (session == 1) {
        // Launch 1 reports under both session names, so the Session_2 family covers launches 1 and
        // 2 together. The day names below work the same way.
        events.push_back("Event_CPA_Session_1_FullAds_" + n);
        events.push_back("Event_CPA_Session_2_FullAds_" + n);
    }
    if (loginDay == 2) {
        events.push_back("Event_CPA_Day_1_FullAds_" + n);
    } else if (loginDay == 1) {
        events.push_back("Event_CPA_Day_0_FullAds_" + n);
        events.push_back("Event_CPA_Day_1_FullAds_" + n);
    }
    return events;
}

bool ClosedAdReachesAttribution(int closedBefore, int session) {
    return session == 1 && closedBefore == 6;
}

}  // namespace pr
