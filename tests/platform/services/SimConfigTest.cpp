/*
 * Pins how simulation knobs are read from JSON text, from a file and from single name and value
 * pairs. Parse returns a config, or nothing plus a message in its error argument, and LoadFile
 * puts the file's name into that message. SetKnob edits an existing config and returns the message
 * itself, empty on success. Knobs are named by dotted paths such as ads.rewarded.fill, and a knob
 * that is not given keeps its value from a default-constructed SimConfig. The larger tests are
 * tables, so a new knob or rule usually needs just another row.
 */
#include "platform/services/SimConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ServiceTestSupport.h"

namespace pr {
namespace {

using Fetch = SimConfig::RemoteConfig::Fetch;
using Unit = SimConfig::AdUnit;

// Used twice: parsed directly, and written to disk as the good file for LoadFile. A knob that is
// renamed in the parser but not here fails both tests, because unknown knobs are rejected.
constexpr const char* kDocumentedExample = R"({
  "network": true,
  "clock": "2026-12-23T10:00:00",
  "culture": "en-US",
  "deviceId": "sim-device-0001",
  "analytics": { "available": true },
  "remoteConfig": { "fetch": "success", "delay": 0.5, "values": { "startapp_enable": 1 } },
  "ads": {
    "initDelay": 0.5,
    "interstitial":      { "fill": true, "loadDelay": 1.0, "display": "ok", "duration": 3.0 },
    "interstitialStart": { "fill": true, "loadDelay": 1.0, "display": "ok", "duration": 3.0 },
    "rewarded":          { "fill": true, "loadDelay": 1.0, "display": "ok", "duration": 5.0, "outcome": "reward" },
    "banner":            { "fill": true, "loadDelay": 1.0 }
  }
})";

TEST(SimConfigParse, ReadsTheDocumentedExample) {
    std::string error;
    const std::optional<SimConfig> c = SimConfig::Parse(kDocumentedExample, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->clock, "2026-12-23T10:00:00");
    EXPECT_EQ(c->deviceId, "sim-device-0001");
    // Remote values are held as doubles, so the JSON integer 1 reads back as 1.0.
    EXPECT_EQ(c->remoteConfig.values.at("startapp_enable"), 1.0);
    EXPECT_DOUBLE_EQ(c->ads.rewarded.duration, 5.0);
    EXPECT_EQ(c->ads.rewarded.outcome, Unit::Outcome::Reward);
}

TEST(SimConfigParse, OnlyTheGivenKnobsChange) {
    std::string error;
    // The groups are given only in part. Parsing has to merge them knob by knob into the defaults:
    // rewarded gets a new fill and outcome but keeps its loadDelay, and the interstitial unit,
    // which is not mentioned, still fills.
    const std::optional<SimConfig> c = SimConfig::Parse(
        R"({"network": false, "ads": {"rewarded": {"fill": false, "outcome": "close"}},
            "remoteConfig": {"fetch": "throttled", "throttleSeconds": 60}})",
        error);
    ASSERT_TRUE(c) << error;
    // Comparing with a default-constructed config rather than with literals keeps the test valid
    // when a default changes.
    const SimConfig defaults;
    EXPECT_FALSE(c->network);
    EXPECT_FALSE(c->ads.rewarded.fill);
    EXPECT_EQ(c->ads.rewarded.outcome, Unit::Outcome::Close);
    EXPECT_DOUBLE_EQ(c->ads.rewarded.loadDelay, defaults.ads.rewarded.loadDelay);
    EXPECT_TRUE(c->ads.interstitial.fill);
    EXPECT_EQ(c->remoteConfig.fetch, Fetch::Throttled);
    EXPECT_DOUBLE_EQ(c->remoteConfig.throttleSeconds, 60.0);
    EXPECT_EQ(c->culture, defaults.culture);
}

// A rejection must give both no config and a message that helps to find the mistake, so a row
// holds the bad text and a part of the message it has to produce.
TEST(SimConfigParse, RejectsMalformedFilesAndBadKnobsWithAMessageNamingThem) {
    struct Case {
        const char* text;
        const char* inMessage;
    };
    // The ad units do not share one set of knobs: outcome is refused for the interstitial and
    // duration for the banner, although rewarded takes both. Spelling is strict too, so
    // "cancelled" is refused where "canceled" is a valid fetch result. The clock value 2026-02-30
    // has the right shape but names a day that does not exist. "Available" is no analytics.reason,
    // since availability has its own knob, and a seed must be a whole number that is not negative.
    const Case cases[] = {
        {"{\"network\": true", "not valid JSON"},
        {"[1, 2]", "JSON object"},
        {"{\"netwrok\": true}", "unknown knob 'netwrok'"},
        {"{\"ads\": {\"rewarded\": {\"fil\": false}}}", "unknown knob 'ads.rewarded.fil'"},
        {"{\"ads\": {\"interstitial\": {\"outcome\": \"close\"}}}",
         "unknown knob 'ads.interstitial.outcome'"},
        {"{\"ads\": {\"banner\": {\"duration\": 2}}}", "unknown knob 'ads.banner.duration'"},
        {"{\"ads\": {\"popup\": {}}}", "unknown knob 'ads.popup'"},
        {"{\"ads\": 5}", "ads: expected an object"},
        {"{\"network\": \"yes\"}", "network: expected true or false"},
        {"{\"ads\": {\"rewarded\": {\"loadDelay\": -1}}}", "ads.rewarded.loadDelay"},
        {"{\"ads\": {\"rewarded\": {\"display\": \"maybe\"}}}", "expected one of ok, fail"},
        {"{\"remoteConfig\": {\"fetch\": \"cancelled\"}}", "remoteConfig.fetch: expected one of"},
        {"{\"remoteConfig\": {\"values\": {\"ads_interval\": \"45\"}}}", "ads_interval"},
        {"{\"clock\": \"23.12.2026 10:00\"}", "clock"},
        {"{\"clock\": \"2026-02-30T10:00:00\"}", "clock"},
        {"{\"culture\": \"xx-QQ\"}", "unknown culture"},
        {"{\"analytics\": {\"reason\": \"Available\"}}", "analytics.reason"},
        {"{\"seed\": -3}", "seed"},
        {"{\"seed\": 1.5}", "seed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SimConfig::Parse(c.text, error)) << c.text;
        // Searching for a part of the message leaves its remaining wording free to change; the
        // full message is printed when the part is missing.
        EXPECT_NE(error.find(c.inMessage), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(SimConfigParse, AnUnknownKnobMessageListsTheKnobsOfItsGroup) {
    std::string error;
    // The returned config is ignored because only the message matters here.
    SimConfig::Parse("{\"ads\": {\"rewarded\": {\"fil\": false}}}", error);
    // The word "outcome" does not occur in the input, so it can only come from the list of knobs
    // that the rewarded group accepts.
    EXPECT_NE(error.find("outcome"), std::string::npos) << error;
}

TEST(SimConfigParse, LoadFileNamesTheFileInItsErrors) {
    test::TempDir dir;
    std::string error;
    // A file that cannot be opened is reported like a bad one: no config, and an error that names
    // it.
    EXPECT_FALSE(SimConfig::LoadFile(dir.File("missing.json"), error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFile reads it. Keeping the stream in a named variable would leave the text
    // in its buffer.
    std::ofstream(dir.File("bad.json")) << "{\"ads\": {\"initDelay\": true}}";
    EXPECT_FALSE(SimConfig::LoadFile(dir.File("bad.json"), error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    // The message needs both parts, the file and the dotted path of the knob, because initDelay
    // expects a number and got a boolean.
    EXPECT_NE(error.find("ads.initDelay"), std::string::npos) << error;

    std::ofstream(dir.File("good.json")) << kDocumentedExample;
    EXPECT_TRUE(SimConfig::LoadFile(dir.File("good.json"), error)) << error;
}

TEST(SimConfigSetKnob, ChangesOneKnobFromJsonOrABareWord) {
    struct Case {
        const char* name;
        const char* value;
        // The lambdas in the table capture nothing, which is what lets them convert to this plain
        // function pointer.
        bool (*holds)(const SimConfig&);
    };
    // A value is accepted as JSON or as a bare word, so fail and "fail" in quotes give the same
    // display. The type of the knob decides the reading: 1234 is a valid JSON number, yet deviceId
    // keeps it as the text "1234". A name may also stand for a whole group, which then takes an
    // object, and names below remoteConfig.values are free keys, not a fixed list.
    const Case cases[] = {
        {"ads.rewarded.fill", "false", [](const SimConfig& c) { return !c.ads.rewarded.fill; }},
        {"ads.interstitial.display", "fail",
         [](const SimConfig& c) { return c.ads.interstitial.display == Unit::Display::Fail; }},
        {"ads.interstitial.display", "\"fail\"",
         [](const SimConfig& c) { return c.ads.interstitial.display == Unit::Display::Fail; }},
        {"ads.banner.loadDelay", "2.5",
         [](const SimConfig& c) { return c.ads.banner.loadDelay == 2.5; }},
        {"network", "false", [](const SimConfig& c) { return !c.network; }},
        {"remoteConfig.fetch", "pending",
         [](const SimConfig& c) { return c.remoteConfig.fetch == Fetch::Pending; }},
        {"remoteConfig.values.level_noads", "5",
         [](const SimConfig& c) { return c.remoteConfig.values.at("level_noads") == 5.0; }},
        {"remoteConfig.values", "{\"ads_interval\": 45}",
         [](const SimConfig& c) {
             return c.remoteConfig.values.size() == 1 &&
                    c.remoteConfig.values.at("ads_interval") == 45.0;
         }},
        {"culture", "de-DE", [](const SimConfig& c) { return c.culture == "de-DE"; }},
        {"clock", "2027-01-01T00:00:00",
         [](const SimConfig& c) { return c.clock == "2027-01-01T00:00:00"; }},
        {"deviceId", "1234", [](const SimConfig& c) { return c.deviceId == "1234"; }},
        {"analytics.reason", "UnavailableMissing",
         [](const SimConfig& c) {
             return c.analytics.reason == DependencyStatus::UnavailableMissing;
         }},
        {"ads.rewarded", "{\"outcome\": \"close\", \"duration\": 1}",
         [](const SimConfig& c) {
             return c.ads.rewarded.outcome == Unit::Outcome::Close &&
                    c.ads.rewarded.duration == 1.0;
         }},
    };
    for (const Case& c : cases) {
        // A fresh config for each row keeps an earlier change from satisfying a later check.
        SimConfig config;
        EXPECT_EQ(config.SetKnob(c.name, c.value), "") << c.name << " " << c.value;
        EXPECT_TRUE(c.holds(config)) << c.name << " " << c.value;
    }
}

TEST(SimConfigSetKnob, RejectsUnknownKnobsAndBadValuesAndChangesNothing) {
    struct Case {
        const char* name;
        const char* value;
        const char* inMessage;
    };
    // A name under remoteConfig.values is free, but its value still has to be a number, so "many"
    // fails there with the same message as "soon" does for loadDelay. An empty name is refused
    // before its value matters.
    const Case cases[] = {
        {"ads.rewarded.fil", "false", "unknown knob"},
        {"ads.rewarded.fill", "maybe", "expected true or false"},
        {"ads.rewarded.loadDelay", "soon", "expected a number"},
        {"remoteConfig.fetch", "sometimes", "expected one of"},
        {"remoteConfig.values.level_noads", "many", "expected a number"},
        {"culture", "qq-QQ", "unknown culture"},
        {"", "1", "no knob"},
        // The object names one bad knob after a good one: neither is applied.
        {"ads.rewarded", "{\"fill\": false, \"loadDelay\": -1}", "ads.rewarded.loadDelay"},
    };
    for (const Case& c : cases) {
        SimConfig config;
        const std::string error = config.SetKnob(c.name, c.value);
        EXPECT_NE(error.find(c.inMessage), std::string::npos)
            << c.name << " " << c.value << " gave: " << error;
        // These three knobs are the ones a half-applied row would disturb. In the last row fill is
        // false and valid, so a setter that wrote knobs as it met them would have changed it
        // before it reached the bad loadDelay.
        EXPECT_TRUE(config.ads.rewarded.fill);
        EXPECT_DOUBLE_EQ(config.ads.rewarded.loadDelay, SimConfig{}.ads.rewarded.loadDelay);
        EXPECT_EQ(config.culture, "en-US");
    }
}

}  // namespace
}  // namespace pr
