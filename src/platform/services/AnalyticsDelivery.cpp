/*
 * Converts analytics records to single JSON lines and back. The kind decides the shape: events
 * carry a parameter array, the other two kinds a plain value, and user ids are written without a
 * name. Reading checks the common fields first, then those the kind needs, and gives either a
 * complete record or an error text.
 */
#include "platform/services/AnalyticsDelivery.h"

#include <nlohmann/json.hpp>

namespace pr {

namespace {

using nlohmann::json;

const char* KindName(AnalyticsDelivery::Kind kind) {
    switch (kind) {
        case AnalyticsDelivery::Kind::Event:
            return "event";
        case AnalyticsDelivery::Kind::UserProperty:
            return "user_property";
        case AnalyticsDelivery::Kind::UserId:
            return "user_id";
    }
    return "event";
}

// Stops at the first bad entry, with the entries before it already in out, so the caller must drop
// out on false. Array order is kept. Integers are accepted too and become doubles.
bool ReadParameters(const json& params, std::vector<AnalyticsParameter>& out) {
    if (!params.is_array()) return false;
    for (const json& p : params) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
            !p.contains("value")) {
            return false;
        }
        const json& v = p["value"];
        if (v.is_string()) {
            out.push_back(AnalyticsParameter::Text(p["name"], v.get<std::string>()));
        } else if (v.is_number()) {
            out.push_back(AnalyticsParameter::Number(p["name"], v.get<double>()));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// Strings must be valid UTF-8, because dump throws on other bytes. It also escapes line breaks
// inside strings, so the result stays on one line.
std::string AnalyticsDelivery::ToJsonLine() const {
    json line = {{"t", gameTime}, {"kind", KindName(kind)}};
    if (kind != Kind::UserId) line["name"] = name;
    if (kind == Kind::Event) {
        json params = json::array();
        for (const AnalyticsParameter& p : parameters) {
            json entry = {{"name", p.name}};
            std::visit([&entry](const auto& v) { entry["value"] = v; }, p.value);
            params.push_back(std::move(entry));
        }
        line["params"] = std::move(params);
    } else {
        line["value"] = value;
    }
    return line.dump();
}

std::optional<AnalyticsDelivery> AnalyticsDelivery::FromJsonLine(const std::string& line,
                                                                 std::string& error) {
    // The false turns parse exceptions off: bad text gives a discarded value, which the next check
    // catches.
    const json j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("t") || !j["t"].is_number() ||
        !j.contains("kind") || !j["kind"].is_string()) {
        error = "not an analytics record";
        return std::nullopt;
    }
    AnalyticsDelivery d;
    d.gameTime = j["t"].get<double>();
    const std::string kind = j["kind"];
    const bool hasName = j.contains("name") && j["name"].is_string();
    const bool hasValue = j.contains("value") && j["value"].is_string();
    // An event whose parameters fail to read matches none of the later kinds and so ends in the
    // malformed branch, where the partly filled record is dropped.
    if (kind == "event" && hasName && j.contains("params") &&
        ReadParameters(j["params"], d.parameters)) {
        d.kind = Kind::Event;
    } else if (kind == "user_property" && hasName && hasValue) {
        d.kind = Kind::UserProperty;
        d.value = j["value"];
    } else if (kind == "user_id" && hasValue) {
        d.kind = Kind::UserId;
        d.value = j["value"];
    } else {
        error = "malformed analytics record of kind \"" + kind + "\"";
        return std::nullopt;
    }
    if (hasName) d.name = j["name"];
    return d;
}

}  // namespace pr
