#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalDateTime.h"

namespace pr {

// The device's local date and time and its culture's text form of them.
class ILocalClock {
  public:
    virtual ~ILocalClock() = default;

    virtual LocalDateTime Now() const = 0;
    virtual std::string Culture() const = 0;
    // The culture's default text of a date and time, and the strict reading of such a text.
    virtual std::string ToText(const LocalDateTime& time) const = 0;
    virtual std::optional<LocalDateTime> FromText(const std::string& text) const = 0;
    // The readings of a text in any culture the device can have (also the plain ISO form
    // written where a culture has no date format): each distinct moment once.
    virtual std::vector<LocalDateTime> FromTextOfAnyCulture(const std::string& text) const = 0;
};

}  // namespace pr
