#pragma once
// What a test world's simulated services received, read back as short texts: the analytics
// deliveries since the previous reading, and the game's own log lines.
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Debug.h"
#include "platform/services/AnalyticsDelivery.h"
#include "platform/services/ServicesModule.h"

namespace pr::test {

// The analytics deliveries of one kind since the previous reading.
inline std::vector<AnalyticsDelivery> NewDeliveries(Services& s, AnalyticsDelivery::Kind kind) {
    std::vector<AnalyticsDelivery> out;
    for (auto& d : s.Analytics().TakeNewDeliveries())
        if (d.kind == kind) out.push_back(std::move(d));
    return out;
}

inline std::vector<std::string> EventNames(Services& s) {
    std::vector<std::string> names;
    for (auto& d : NewDeliveries(s, AnalyticsDelivery::Kind::Event)) names.push_back(d.name);
    return names;
}

inline std::string ParameterText(const AnalyticsParameter& p) {
    if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
    std::ostringstream out;
    out << std::get<double>(p.value);
    return out.str();
}

// The deliveries since the previous reading: "name" or "name{param=value,...}" an event, and
// with `properties` also "property name=value" a user property (user ids are left out).
inline std::vector<std::string> DeliveryTexts(Services& s, bool properties) {
    std::vector<std::string> out;
    for (const AnalyticsDelivery& d : s.Analytics().TakeNewDeliveries()) {
        if (d.kind == AnalyticsDelivery::Kind::UserProperty && properties)
            out.push_back("property " + d.name + "=" + d.value);
        if (d.kind != AnalyticsDelivery::Kind::Event) continue;
        std::string text = d.name;
        if (!d.parameters.empty()) {
            text += "{";
            for (size_t i = 0; i < d.parameters.size(); ++i)
                text +=
                    (i ? "," : "") + d.parameters[i].name + "=" + ParameterText(d.parameters[i]);
            text += "}";
        }
        out.push_back(text);
    }
    return out;
}

// The game's own debug log lines since the previous reading (the services' "[...]" lines left
// out).
inline std::vector<std::string> GameLog() {
    std::vector<std::string> out;
    for (std::string& line : Debug::TakeNew())
        if (line.empty() || line[0] != '[') out.push_back(std::move(line));
    return out;
}

}  // namespace pr::test
