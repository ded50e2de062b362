#include "core/LoginDay.h"

#include <cstdlib>

#include "core/StoredCounter.h"

namespace pr {

namespace {

// The stored day was written at the last visit, so of several readings (the 5/12 of one
// culture is the 12/5 of another) the one nearest to now is the day that was meant.
std::optional<LocalDateTime> NearestReading(const std::vector<LocalDateTime>& readings,
                                            const LocalDateTime& today) {
    std::optional<LocalDateTime> nearest;
    std::int64_t best = 0;
    for (const LocalDateTime& reading : readings) {
        const std::int64_t distance = std::llabs(reading.ToEpochSeconds() - today.ToEpochSeconds());
        if (!nearest || distance < best) nearest = reading, best = distance;
    }
    return nearest;
}

}  // namespace

LoginDayOutcome ClassifyLoginDay(const std::optional<std::string>& lastDayPlay, int claimed,
                                 const LocalDateTime& today, const ILocalClock& clock) {
    if (!lastDayPlay) return LoginDayOutcome::FirstRun;
    if (claimed != 1) return LoginDayOutcome::NotClaimed;
    std::optional<LocalDateTime> last = clock.FromText(*lastDayPlay);
    if (!last) last = NearestReading(clock.FromTextOfAnyCulture(*lastDayPlay), today);
    if (last && last->day == today.day) return LoginDayOutcome::SameDay;
    return LoginDayOutcome::NewDay;
}

int NextLoginCount(int count) {
    return count == 14 ? 8 : SaturatingAdd(count, 1);
}

}  // namespace pr
