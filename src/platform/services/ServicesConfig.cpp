/*
 * Reads the account values from JSON and accepts them only if every field is present, known and
 * well formed. LoadFile reads the file and hands its text to Parse, which runs ReadFields over the
 * top-level table and then over the 'adUnits' table. The first problem ends the reading with one
 * error line. A new field needs a row in one of the tables as well as its struct member.
 */
#include "platform/services/ServicesConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace pr {

namespace {

using nlohmann::json;

// True for an empty text too, so the length has to be checked separately.
bool AllOf(const std::string& s, const std::function<bool(char)>& ok) {
    for (char c : s) {
        if (!ok(c)) return false;
    }
    return true;
}

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
bool IsLowerAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}
bool IsKeyChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_';
}
bool IsIdChar(char c) {
    return IsKeyChar(c) || c == '.';
}

// One row of the validation tables. The member pointer lets a single loop check and store every
// field, and form is the wording that error lines use for the expected shape.
struct Field {
    const char* name;
    std::string ServicesConfig::*member;
    std::size_t length;  // 0: any length of at least 1
    bool (*charOk)(char);
    const char* form;
};

const Field kTopFields[] = {
    {"applicationId", &ServicesConfig::applicationId, 0, IsIdChar,
     "letters, digits, '.', '-' or '_'"},
    {"sdkKey", &ServicesConfig::sdkKey, 86, IsKeyChar,
     "86 characters of letters, digits, '-' or '_'"},
    {"attributionToken", &ServicesConfig::attributionToken, 6, IsLowerAlnum,
     "6 lowercase letters or digits"},
};

constexpr const char* kHexForm = "16 lowercase hexadecimal characters";

const Field kUnitFields[] = {
    {"interstitial", &ServicesConfig::interstitialAdUnitId, 16, IsLowerHex, kHexForm},
    {"interstitialStart", &ServicesConfig::interstitialStartAdUnitId, 16, IsLowerHex, kHexForm},
    {"rewarded", &ServicesConfig::rewardedAdUnitId, 16, IsLowerHex, kHexForm},
    {"banner", &ServicesConfig::bannerAdUnitId, 16, IsLowerHex, kHexForm},
};

// Reads the fields of one object, rejecting missing, unknown and malformed entries.
template <std::size_t N>
bool ReadFields(const json& object, const Field (&fields)[N], const std::string& prefix,
                ServicesConfig& config, std::string& error) {
    // Unknown keys are rejected first, so a misspelt name is reported as unknown rather than as
    // missing. The key 'adUnits' passes only with an empty prefix, that is at the top level,
    // because it holds an object and has no row in the table.
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const Field& f : fields) known = known || key == f.name;
        if (!known && !(prefix.empty() && key == "adUnits")) {
            error = "unknown field '" + prefix + key + "'";
            return false;
        }
    }
    for (const Field& f : fields) {
        const std::string name = prefix + f.name;
        if (!object.contains(f.name)) {
            error = "missing field '" + name + "'";
            return false;
        }
        const json& value = object.at(f.name);
        const std::string form = f.form;
        if (!value.is_string()) {
            error = "'" + name + "' must be a text of " + form;
            return false;
        }
        const std::string text = value.get<std::string>();
        const bool lengthOk = f.length ? text.size() == f.length : !text.empty();
        if (!lengthOk || !AllOf(text, f.charOk)) {
            // The message gives the expected form and leaves out the text itself, as it may be
            // secret.
            error = "'" + name + "' must be " + form;
            return false;
        }
        // Fields are stored one by one, so a later failure leaves config partly filled; Parse then
        // returns nothing instead of it.
        config.*f.member = text;
    }
    return true;
}

}  // namespace

std::optional<ServicesConfig> ServicesConfig::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ServicesConfig config;
    if (!ReadFields(root, kTopFields, "", config, error)) return std::nullopt;
    if (!root.contains("adUnits") || !root.at("adUnits").is_object()) {
        error = "missing object 'adUnits'";
        return std::nullopt;
    }
    if (!ReadFields(root.at("adUnits"), kUnitFields, "adUnits.", config, error)) {
        return std::nullopt;
    }
    // A set drops duplicates, so two equal ids leave at most 3 entries and fail the check.
    const std::set<std::string> distinct{config.interstitialAdUnitId,
                                         config.interstitialStartAdUnitId, config.rewardedAdUnitId,
                                         config.bannerAdUnitId};
    if (distinct.size() != 4) {
        error = "the four ad unit ids in 'adUnits' must differ from each other";
        return std::nullopt;
    }
    return config;
}

std::optional<ServicesConfig> ServicesConfig::LoadFile(const std::string& path,
                                                       std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "services config " + path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<ServicesConfig> config = Parse(text.str(), error);
    // Puts the path before Parse's message, as in "services config a.json: missing field
    // 'sdkKey'". On success error keeps whatever the caller had in it.
    if (!config) error = "services config " + path + ": " + error;
    return config;
}

}  // namespace pr
