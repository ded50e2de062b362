/*
 * Derives a simulated local time from a start date and the loop time passed since Restart, and
 * leaves text conversion to the date helpers, passing them the culture knob where one culture is
 * wanted.
 */
#include "platform/services/SimLocalClock.h"

#include <cmath>

#include "platform/services/DateTimeText.h"

namespace pr {

SimLocalClock::SimLocalClock(const ServiceLoop& loop, const SimConfig& sim)
    : loop_(loop), sim_(sim) {
    Restart();
}

void SimLocalClock::Restart() {
    // A knob that does not parse as a date gives way to the host's time.
    start_ = LocalDateTime::FromIso(sim_.clock).value_or(LocalDateTime::HostNow());
    startReal_ = loop_.Now();
}

LocalDateTime SimLocalClock::Now() const {
    const double elapsed = loop_.Now() - startReal_;
    // Only whole seconds count: 2.9 elapsed seconds add 2.
    return start_.PlusSeconds(static_cast<std::int64_t>(std::floor(elapsed)));
}

std::string SimLocalClock::Culture() const {
    return sim_.culture;
}

std::string SimLocalClock::ToText(const LocalDateTime& time) const {
    return FormatDateTimeText(time, sim_.culture);
}

std::optional<LocalDateTime> SimLocalClock::FromText(const std::string& text) const {
    return ParseDateTimeText(text, sim_.culture);
}

std::vector<LocalDateTime> SimLocalClock::FromTextOfAnyCulture(const std::string& text) const {
    // ISO form is tried only when no culture can read the text.
    std::vector<LocalDateTime> readings = ReadDateTimeTextInAnyCulture(text);
    if (readings.empty())
        if (auto iso = LocalDateTime::FromIso(text)) readings.push_back(*iso);
    return readings;
}

}  // namespace pr
