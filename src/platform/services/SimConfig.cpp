/*
 * Reads simulation settings from JSON text, a file or a single named value, checking each before
 * it is stored. A table of knobs links dotted names such as "ads.banner.fill" to setters, and
 * Apply walks the JSON down to those names. Problems travel up as text, with "" meaning success.
 * Apply may stop halfway with some values stored, so Parse and SetKnob run it on a separate config
 * and hand that over only if everything was accepted.
 */
#include "platform/services/SimConfig.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/services/DateTimeText.h"
#include "platform/services/LocalDateTime.h"
#include "platform/base/FileOps.h"

namespace pr {

namespace {

using nlohmann::json;

// A knob's setter checks the value and stores it; it returns "" or what is wrong.
using Setter = std::function<std::string(SimConfig&, const json&)>;
// One setting: its full dotted name and the function that checks and stores its value.
struct Knob {
    std::string name;
    Setter set;
};

// `get` returns a reference to the field inside a given config, so one table of knobs serves any
// SimConfig object.
template <class Get>
Knob BoolKnob(std::string name, Get get) {
    return {std::move(name), [get](SimConfig& c, const json& v) -> std::string {
                if (!v.is_boolean()) return "expected true or false";
                get(c) = v.get<bool>();
                return "";
            }};
}

template <class Get>
Knob NonNegativeKnob(std::string name, Get get, const char* what) {
    return {std::move(name), [get, what](SimConfig& c, const json& v) -> std::string {
                // The type is tested first because reading a number from another JSON type throws.
                // Whole numbers pass as well: 3 is stored as 3.0.
                if (!v.is_number() || v.get<double>() < 0.0) {
                    return std::string("expected ") + what + ", 0 or more";
                }
                get(c) = v.get<double>();
                return "";
            }};
}

template <class Get>
Knob SecondsKnob(std::string name, Get get) {
    return NonNegativeKnob(std::move(name), get, "a number of seconds");
}

// Accepts a JSON string that `check` has no complaint about; an empty `check` lets every text
// through.
template <class Get>
Knob TextKnob(std::string name, Get get, std::function<std::string(const std::string&)> check) {
    return {std::move(name), [get, check](SimConfig& c, const json& v) -> std::string {
                if (!v.is_string()) return "expected a text";
                const std::string text = v.get<std::string>();
                if (std::string problem = check ? check(text) : ""; !problem.empty()) {
                    return problem;
                }
                get(c) = text;
                return "";
            }};
}

// Maps a fixed set of words to enum values. The match is exact, including case.
template <class E, class Get>
Knob ChoiceKnob(std::string name, Get get, std::vector<std::pair<std::string, E>> choices) {
    return {std::move(name), [get, choices](SimConfig& c, const json& v) -> std::string {
                std::string list;
                for (const auto& [word, value] : choices) {
                    if (v.is_string() && v.get<std::string>() == word) {
                        get(c) = value;
                        return "";
                    }
                    // Words that did not match are collected for the message, so a wrong `display`
                    // gives "expected one of ok, fail".
                    list += (list.empty() ? "" : ", ") + word;
                }
                return "expected one of " + list;
            }};
}

// The empty text is accepted without parsing; anything else must be readable by
// LocalDateTime::FromIso.
std::string CheckClock(const std::string& text) {
    if (text.empty() || LocalDateTime::FromIso(text)) return "";
    return "expected a local date and time \"YYYY-MM-DDTHH:MM:SS\" or \"\"";
}

std::string CheckCulture(const std::string& text) {
    return IsKnownCulture(text) ? "" : "unknown culture \"" + text + "\" (e.g. en-US, de-DE)";
}

// Replaces the whole map, so keys missing from the new object are gone. To change one key, Apply
// accepts "remoteConfig.values.<key>".
std::string SetValues(SimConfig& c, const json& v) {
    if (!v.is_object()) return "expected an object of key to number";
    // Collected apart from the config, so one bad entry leaves the old values untouched.
    std::map<std::string, double> values;
    for (const auto& [key, value] : v.items()) {
        if (!value.is_number()) return "value of \"" + key + "\" must be a number";
        values[key] = value.get<double>();
    }
    c.remoteConfig.values = std::move(values);
    return "";
}

using Unit = SimConfig::AdUnit;
using UnitOf = Unit& (*)(SimConfig&);

// Registers the knobs of one ad unit under its prefix, which must end with a dot. Banners get the
// first four only, and `rewarded` has an effect only together with `fullscreen`.
void AddUnitKnobs(std::vector<Knob>& knobs, const std::string& prefix, UnitOf unit, bool fullscreen,
                  bool rewarded) {
    // Joins the function that finds the unit with a pointer to one of its fields. The result is a
    // reference, so the setter's assignment reaches the config itself.
    const auto field = [unit](auto member) {
        return [unit, member](SimConfig& c) -> decltype(auto) { return (unit(c).*member); };
    };
    knobs.push_back(BoolKnob(prefix + "fill", field(&Unit::fill)));
    knobs.push_back(SecondsKnob(prefix + "loadDelay", field(&Unit::loadDelay)));
    knobs.push_back(NonNegativeKnob(prefix + "revenue", field(&Unit::revenue), "an amount"));
    knobs.push_back(TextKnob(prefix + "network", field(&Unit::network), nullptr));
    if (!fullscreen) return;
    knobs.push_back(
        ChoiceKnob<Unit::Display>(prefix + "display", field(&Unit::display),
                                  {{"ok", Unit::Display::Ok}, {"fail", Unit::Display::Fail}}));
    knobs.push_back(SecondsKnob(prefix + "duration", field(&Unit::duration)));
    knobs.push_back(BoolKnob(prefix + "clicked", field(&Unit::clicked)));
    if (!rewarded) return;
    knobs.push_back(ChoiceKnob<Unit::Outcome>(
        prefix + "outcome", field(&Unit::outcome),
        {{"reward", Unit::Outcome::Reward}, {"close", Unit::Outcome::Close}}));
}

// Takes whole numbers that fit in 32 unsigned bits. The value is compared as a 64-bit number
// first, because after the cast 4294967296 would have become 0.
std::string SetSeed(SimConfig& c, const json& v) {
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0 ||
        v.get<std::int64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        return "expected an integer from 0 to 4294967295";
    }
    c.seed = static_cast<std::uint32_t>(v.get<std::int64_t>());
    return "";
}

std::string SetReason(SimConfig& c, const json& v) {
    const auto status =
        v.is_string() ? DependencyStatusFromName(v.get<std::string>()) : std::nullopt;
    // Unknown names and Available are both refused: the reason explains an absence, and
    // availability itself is set by "analytics.available".
    if (!status || *status == DependencyStatus::Available) {
        return "expected an unavailability reason such as UnavailableMissing, "
               "UnavailableUpdateRequired or UnavailableOther";
    }
    c.analytics.reason = *status;
    return "";
}

// Registers the settings outside any service group. The "safeArea." names form a group, so a file
// may give them as one nested object.
void AddDeviceKnobs(std::vector<Knob>& k) {
    using Text = std::string& (*)(SimConfig&);
    k.push_back(BoolKnob("network", [](SimConfig& c) -> bool& { return c.network; }));
    k.push_back(
        TextKnob("clock", Text([](SimConfig& c) -> std::string& { return c.clock; }), CheckClock));
    k.push_back(TextKnob("culture", Text([](SimConfig& c) -> std::string& { return c.culture; }),
                         CheckCulture));
    k.push_back(TextKnob("deviceId", Text([](SimConfig& c) -> std::string& { return c.deviceId; }),
                         nullptr));
    k.push_back(TextKnob("applicationId",
                         Text([](SimConfig& c) -> std::string& { return c.applicationId; }),
                         nullptr));
    k.push_back({"seed", SetSeed});
    k.push_back(BoolKnob("hasVibrator", [](SimConfig& c) -> bool& { return c.hasVibrator; }));
    k.push_back(
        SecondsKnob("toastDuration", [](SimConfig& c) -> double& { return c.toastDuration; }));
    k.push_back(NonNegativeKnob(
        "safeArea.left", [](SimConfig& c) -> double& { return c.safeArea.left; }, "pixels"));
    k.push_back(NonNegativeKnob(
        "safeArea.right", [](SimConfig& c) -> double& { return c.safeArea.right; }, "pixels"));
    k.push_back(NonNegativeKnob(
        "safeArea.top", [](SimConfig& c) -> double& { return c.safeArea.top; }, "pixels"));
    k.push_back(NonNegativeKnob(
        "safeArea.bottom", [](SimConfig& c) -> double& { return c.safeArea.bottom; }, "pixels"));
}

void AddBackendKnobs(std::vector<Knob>& k) {
    using Fetch = SimConfig::RemoteConfig::Fetch;
    k.push_back(BoolKnob("analytics.available",
                         [](SimConfig& c) -> bool& { return c.analytics.available; }));
    k.push_back({"analytics.reason", SetReason});
    k.push_back(
        SecondsKnob("analytics.delay", [](SimConfig& c) -> double& { return c.analytics.delay; }));
    k.push_back(ChoiceKnob<Fetch>("remoteConfig.fetch",
                                  [](SimConfig& c) -> Fetch& { return c.remoteConfig.fetch; },
                                  {{"success", Fetch::Success},
                                   {"error", Fetch::Error},
                                   {"throttled", Fetch::Throttled},
                                   {"pending", Fetch::Pending},
                                   {"canceled", Fetch::Canceled},
                                   {"faulted", Fetch::Faulted}}));
    k.push_back(SecondsKnob("remoteConfig.delay",
                            [](SimConfig& c) -> double& { return c.remoteConfig.delay; }));
    k.push_back(SecondsKnob("remoteConfig.throttleSeconds", [](SimConfig& c) -> double& {
        return c.remoteConfig.throttleSeconds;
    }));
    k.push_back({"remoteConfig.values", SetValues});
}

void AddAdKnobs(std::vector<Knob>& k) {
    k.push_back(
        SecondsKnob("ads.initDelay", [](SimConfig& c) -> double& { return c.ads.initDelay; }));
    AddUnitKnobs(
        k, "ads.interstitial.", [](SimConfig& c) -> Unit& { return c.ads.interstitial; }, true,
        false);
    AddUnitKnobs(
        k, "ads.interstitialStart.", [](SimConfig& c) -> Unit& { return c.ads.interstitialStart; },
        true, false);
    AddUnitKnobs(
        k, "ads.rewarded.", [](SimConfig& c) -> Unit& { return c.ads.rewarded; }, true, true);
    AddUnitKnobs(
        k, "ads.banner.", [](SimConfig& c) -> Unit& { return c.ads.banner; }, false, false);
}

std::vector<Knob> MakeKnobs() {
    std::vector<Knob> knobs;
    AddDeviceKnobs(knobs);
    AddBackendKnobs(knobs);
    AddAdKnobs(knobs);
    return knobs;
}

const std::vector<Knob>& Knobs() {
    // Built on first use and not changed afterwards, so the pointers returned by FindKnob stay
    // valid.
    static const std::vector<Knob> knobs = MakeKnobs();
    return knobs;
}

const Knob* FindKnob(const std::string& name) {
    for (const Knob& knob : Knobs()) {
        if (knob.name == name) return &knob;
    }
    return nullptr;
}

// The knobs directly or indirectly below a group ("ads", "ads.rewarded"), or none.
std::string KnobsBelow(const std::string& group) {
    std::string list;
    for (const Knob& knob : Knobs()) {
        // The added dot keeps similar names apart: "ads.interstitial" does not pick up
        // "ads.interstitialStart.fill". Names are listed without the group, so "safeArea" gives
        // "left, right, top, bottom".
        if (knob.name.rfind(group + ".", 0) == 0) {
            list += (list.empty() ? "" : ", ") + knob.name.substr(group.size() + 1);
        }
    }
    return list;
}

// Builds the message for a name that is neither a knob nor a group. For "ads.banner.colour" it
// adds that ads.banner has fill, loadDelay, revenue, network; with no dot or an unknown group the
// hint is left out.
std::string UnknownKnob(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::string group = dot == std::string::npos ? "" : path.substr(0, dot);
    if (group.empty()) return "unknown knob '" + path + "'";
    const std::string known = KnobsBelow(group);
    return "unknown knob '" + path + "'" +
           (known.empty() ? "" : " (" + group + " has " + known + ")");
}

// Stores a value at a dotted path, calling itself for nested objects.
// {"ads":{"banner":{"fill":false}}} goes through "ads" and "ads.banner" to the knob
// "ads.banner.fill". It stops at the first problem and does not undo what it stored before.
std::string Apply(SimConfig& config, const std::string& path, const json& value) {
    // Knobs are tried before groups, because "remoteConfig.values" takes an object as its own
    // value and must not be split further.
    if (const Knob* knob = FindKnob(path)) {
        const std::string problem = knob->set(config, value);
        return problem.empty() ? "" : path + ": " + problem;
    }
    const std::string prefix = path.empty() ? "" : path + ".";
    const std::string values = "remoteConfig.values.";
    // These keys are free, so no knob exists for them. Everything after the prefix is the key,
    // dots included, and other keys keep their values.
    if (path.rfind(values, 0) == 0 && path.size() > values.size()) {
        if (!value.is_number()) return path + ": expected a number";
        config.remoteConfig.values[path.substr(values.size())] = value.get<double>();
        return "";
    }
    // Tested before the type, so a misspelt name is reported as unknown and not as a missing
    // object. The empty path is the root, which is no knob.
    if (!path.empty() && KnobsBelow(path).empty()) return UnknownKnob(path);
    if (!value.is_object()) {
        return (path.empty() ? std::string("the simulation file") : path) + ": expected an object";
    }
    for (const auto& [key, item] : value.items()) {
        // Keys are joined to the path, so a dotted key such as "ads.banner" works like nested
        // objects.
        if (std::string problem = Apply(config, prefix + key, item); !problem.empty()) {
            return problem;
        }
    }
    return "";
}

}  // namespace

std::optional<SimConfig> SimConfig::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    // Starts from the defaults, so a file needs to name only the settings it changes.
    SimConfig config;
    if (!root.is_object()) {
        error = "the simulation file must be a JSON object";
        return std::nullopt;
    }
    if (std::string problem = Apply(config, "", root); !problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    return config;
}

std::optional<SimConfig> SimConfig::LoadFile(const std::string& path, std::string& error) {
    // A FIFO or a device given as the file is refused, not waited on or read without end.
    constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    std::string text, why;
    // Missing and unreadable files give the same kind of message, with the reader's reason added
    // if it gave one.
    switch (ReadWholeFile(path, text, why, kMaxBytes)) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::TooLarge:
            error = "simulation file " + path + ": larger than 4 MiB";
            return std::nullopt;
        case ReadStatus::Missing:
        case ReadStatus::Failed:
            error = "simulation file " + path + ": cannot be read" +
                    (why.empty() ? "" : " (" + why + ")");
            return std::nullopt;
    }
    std::optional<SimConfig> config = Parse(text, error);
    // Puts the file path before the message from Parse; `error` is left alone on success.
    if (!config) error = "simulation file " + path + ": " + error;
    return config;
}

// Sets one knob, or a whole group given as a JSON object, from typed text. It returns "" or the
// problem, and this config changes only on success.
std::string SimConfig::SetKnob(const std::string& name, const std::string& value) {
    if (name.empty()) return "no knob named";
    json parsed = json::parse(value, nullptr, false);
    // So success can be typed without quotes, while true and 2.5 are read as JSON.
    if (parsed.is_discarded()) parsed = value;  // a bare word
    SimConfig changed = *this;
    std::string problem = Apply(changed, name, parsed);
    if (!problem.empty() && !parsed.is_string()) {
        // "sim deviceId 1234" means the text "1234".
        SimConfig asWord = *this;
        // Retried on a fresh copy, since the failed attempt may have changed part of the first. If
        // this fails as well, the message of the first attempt is the one returned.
        if (Apply(asWord, name, json(value)).empty()) {
            changed = std::move(asWord);
            problem.clear();
        }
    }
    if (!problem.empty()) return problem;
    *this = std::move(changed);
    return "";
}

// Gives the names in table order: device, backend, then ads. Single remote config keys are not
// listed.
std::vector<std::string> SimConfig::KnobNames() {
    std::vector<std::string> names;
    for (const Knob& knob : Knobs()) names.push_back(knob.name);
    return names;
}

}  // namespace pr
