#include "core/LoginDay.h"

#include "core/StoredCounter.h"

namespace pr {

LoginDayOutcome ClassifyLoginDay(const std::optional<std::string>& lastDayPlay, int claimed,
                                 const LocalDateTime& today, const ILocalClock& clock) {
    if (!lastDayPlay) return LoginDayOutcome::FirstRun;
    if (claimed != 1) return LoginDayOutcome::NotClaimed;
    std::optional<LocalDateTime> last = clock.FromText(*lastDayPlay);
    if (last && last->day == today.day) return LoginDayOutcome::SameDay;
    return LoginDayOutcome::NewDay;
}

int NextLoginCount(int count) {
    return count == 14 ? 8 : SaturatingAdd(count, 1);
}

}  // namespace pr
