// Culture text in the browser: the browser's Intl data in place of ICU, with the same pattern
// (short date, medium time, the year in full, plain spaces) and the same strict reading.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/services/DateTimeText.h"
#include "platform/web/WebCalls.h"

namespace pr {

bool IsKnownCulture(const std::string& culture) {
    return pr_web_known_culture(culture.c_str()) != 0;
}

std::string FormatDateTimeText(const LocalDateTime& time, const std::string& culture) {
    char* text = pr_web_date_text(static_cast<double>(time.ToEpochSeconds()), culture.c_str());
    if (!text) return time.ToIso();
    std::string out(text);
    std::free(text);
    return out;
}

std::optional<LocalDateTime> ParseDateTimeText(const std::string& text,
                                               const std::string& culture) {
    const double seconds = pr_web_parse_date_text(text.c_str(), culture.c_str());
    if (std::isnan(seconds)) return std::nullopt;
    return LocalDateTime::FromEpochSeconds(static_cast<std::int64_t>(seconds));
}

std::vector<LocalDateTime> ReadDateTimeTextInAnyCulture(const std::string& text) {
    char* list = pr_web_read_any_culture(text.c_str());
    std::vector<LocalDateTime> readings;
    for (const char* p = list; p && *p;) {
        char* end = nullptr;
        const long long seconds = std::strtoll(p, &end, 10);
        if (end == p) break;
        readings.push_back(LocalDateTime::FromEpochSeconds(seconds));
        p = *end == ',' ? end + 1 : end;
    }
    std::free(list);
    return readings;
}

}  // namespace pr
