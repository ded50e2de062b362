#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pr {

// A wall-clock date and time without a zone, as the device shows it (proleptic Gregorian).
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;

    // "YYYY-MM-DDTHH:MM:SS"; anything else, or an impossible date, yields nothing.
    static std::optional<LocalDateTime> FromIso(const std::string& text);
    std::string ToIso() const;

    // Seconds since 1970-01-01T00:00:00 of the same wall clock (no zone, no leap seconds).
    std::int64_t ToEpochSeconds() const;
    static LocalDateTime FromEpochSeconds(std::int64_t seconds);
    LocalDateTime PlusSeconds(std::int64_t seconds) const;

    // The host machine's current local time.
    static LocalDateTime HostNow();
};

}  // namespace pr
