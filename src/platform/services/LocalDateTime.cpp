/*
 * Converts between calendar fields, ISO text and a count of seconds, with integer arithmetic
 * throughout. PlusSeconds goes through the seconds count and back, so carries across days, months
 * and leap years come from the two day conversions, which must stay exact inverses of each other.
 * Only HostNow depends on the system's time zone.
 */
#include "platform/services/LocalDateTime.h"

#include <cstdio>
#include <ctime>
#include <regex>

namespace pr {

namespace {

// Days between 1970-01-01 and the given civil date (the well-known era-based conversion).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080
    // - 719468 gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Subtracting 146096 first makes the truncating division round down for negative z.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rounds toward minus infinity, where plain division rounds toward zero. Second -1 thus falls on
// day -1 with 86399 seconds left, which is 1969-12-31T23:59:59.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::FromIso(const std::string& text) {
    static const std::regex kIso(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, kIso)) return std::nullopt;
    // The match admits at most four digits a group, so stoi can neither throw nor overflow.
    LocalDateTime t{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]),
                    std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
    // The month is checked before DaysInMonth, which indexes its table with it.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string LocalDateTime::ToIso() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

std::int64_t LocalDateTime::ToEpochSeconds() const {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromEpochSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, 86400);
    const std::int64_t rest = seconds - days * 86400;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

LocalDateTime LocalDateTime::PlusSeconds(std::int64_t seconds) const {
    return FromEpochSeconds(ToEpochSeconds() + seconds);
}

LocalDateTime LocalDateTime::HostNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0; tm_sec can be 60 in a leap second, which FromIso
    // would reject.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1,
                         local.tm_mday,        local.tm_hour,
                         local.tm_min,         local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace pr
