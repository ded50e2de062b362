#pragma once

#include <string>
#include <variant>

namespace pr {

// One named event parameter: a text, or a number (the ad revenue value).
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    static AnalyticsParameter Text(std::string name, std::string value) {
        return {std::move(name), std::move(value)};
    }
    static AnalyticsParameter Number(std::string name, double value) {
        return {std::move(name), value};
    }
    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace pr
