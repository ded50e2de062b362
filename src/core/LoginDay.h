#pragma once
// The daily login rule over plain values, so it can be tested without a world.
#include <optional>
#include <string>

#include "platform/services/ILocalClock.h"
#include "platform/services/LocalDateTime.h"

namespace pr {

enum class LoginDayOutcome {
    FirstRun,    // no stored day: start the count at 1
    NotClaimed,  // the last visit was not recorded: change nothing
    SameDay,     // the stored day of the month is today's
    NewDay,      // another day, or a stored day that cannot be read back: count one more
};

// Only the day of the month is compared, so the same day number of a later month counts as
// the same day. A stored text that the clock's culture cannot read was written before the
// device's culture changed: it is read in the culture that wrote it (of several cultures that
// read it differently, the reading nearest to today). Only a text that no culture reads counts
// as a new day, so the count keeps moving and the date is stored again in the current culture.
LoginDayOutcome ClassifyLoginDay(const std::optional<std::string>& lastDayPlay, int claimed,
                                 const LocalDateTime& today, const ILocalClock& clock);

// 1, 2, ..., 14, then 8, 9, ..., 14, 8, ...
int NextLoginCount(int count);

}  // namespace pr
