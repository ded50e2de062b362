#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsParameter.h"

namespace pr {

// One call that reached the analytics service, as kept in memory and as one line of
// analytics.jsonl: {"t":<game time>,"kind":"event","name":...,"params":[{"name":..,"value":..}]},
// {"t":..,"kind":"user_property","name":..,"value":..} or {"t":..,"kind":"user_id","value":..}.
struct AnalyticsDelivery {
    enum class Kind { Event, UserProperty, UserId };

    Kind kind = Kind::Event;
    double gameTime = 0.0;
    std::string name{};                            // event or user property name
    std::vector<AnalyticsParameter> parameters{};  // events, in the order given
    std::string value{};                           // user property value or user id

    std::string ToJsonLine() const;
    static std::optional<AnalyticsDelivery> FromJsonLine(const std::string& line,
                                                         std::string& error);
    bool operator==(const AnalyticsDelivery&) const = default;
};

}  // namespace pr
