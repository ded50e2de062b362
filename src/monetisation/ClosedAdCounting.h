#pragma once

#include <string>
#include <vector>

namespace pr {

// The counting done when a forced ad is closed. `closedBefore` is the stored count of forced ads
// closed before this one, `session` the launch number and `loginDay` the daily login count.

// The count to store after this close (one more, held at the top of the 32-bit range).
int ClosedAdCountAfter(int closedBefore);

// The name-only events of this close, in the order they are sent: the session family, then the
// login-day family, each with the new count appended, for the first ten closed ads only.
std::vector<std::string> ClosedAdEvents(int closedBefore, int session, int loginDay);

// Whether this close is the seventh forced ad closed, in the first launch: the one attribution
// milestone.
bool ClosedAdReachesAttribution(int closedBefore, int session);

}  // namespace pr
