/*
 * Follows seven settings from their built-in values through the copies in PlayerPrefs to the
 * values fetched from the server, and checks what the ad manager and the tracker see at each
 * stage. Fields reads the live object and Stored the saved copy; the two can differ, because a
 * remote switch-off is not saved. Cached values are stored after the world is built but before it
 * runs, since the start-up reads them. The fetch begins only once the dependency check has passed.
 */
#include "monetisation/RemoteConfigControl.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

using Lines = std::vector<std::string>;
using Settings = std::array<int, 7>;

// The order is shared with Fields and the Settings literals below; changing it here alone would
// pair values with the wrong keys.
const char* const kKeys[] = {"fullads_enable", "banner_enable",    "startapp_enable",
                             "ads_interval",   "ads_interval_ios", "time_load_startapp",
                             "level_noads"};

Settings Fields(const RemoteConfigControl& c) {
    return {c.fullads_enable,   c.banner_enable,      c.startapp_enable, c.ads_interval,
            c.ads_interval_ios, c.time_load_startapp, c.level_noads};
}

void Store(const Settings& values) {
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetInt(kKeys[i], values[i]);
}

Settings Stored() {
    Settings out{};
    // The fallback of -99 marks a missing key, being a value that no test stores.
    for (size_t i = 0; i < out.size(); ++i) out[i] = PlayerPrefs::GetInt(kKeys[i], -99);
    return out;
}

const Settings kInitial = {1, 1, 0, 20, 20, 6, 2};
// Differs from kInitial in each position, so a setting that was not read from the cache shows up
// in the comparison.
const Settings kCached = {0, 0, 1, 45, 30, 3, 7};

TEST(RemoteConfigStartupCheck, FailingReadsNothingAndLeavesTheTrackerOff) {
    AdsWorld w(R"({"analytics": {"available": false, "reason": "UnavailableMissing"}})");
    Store(kCached);
    w.Run(3.0);
    // The cache was filled, yet the fields keep their initial values: it is read only after the
    // dependency check has passed.
    EXPECT_EQ(Fields(*w.config), kInitial);
    EXPECT_FALSE(w.tracker->beaconIsReady);
    EXPECT_FALSE(w.config->isDataFetched);
    EXPECT_FALSE(w.ads->loadRemoveConfigSuccess);
    EXPECT_EQ(w.services().RemoteConfig().FetchCount(), 0);
    const Lines log = AdsWorld::Log();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Error: Could not resolve all Beacon dependencies: UnavailableMissing"),
              log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "Fetching data..."), log.end());
    // The ad manager's load events were dropped, as every event of the run will be.
    EXPECT_TRUE(w.Events().empty());
}

TEST(RemoteConfigStartupCheck, ReadersSeeInitialThenCachedThenFetchedValues) {
    AdsWorld w(R"({"remoteConfig": {"delay": 2.0, "values": {"ads_interval": 33}}})");
    Store(kCached);
    w.Frame(2);
    EXPECT_EQ(Fields(*w.config), kInitial);
    w.Run(0.2);  // the start-up check has passed, the fetch is under way
    EXPECT_TRUE(w.tracker->beaconIsReady);
    EXPECT_EQ(Fields(*w.config), kCached);
    EXPECT_FALSE(w.ads->loadRemoveConfigSuccess);
    w.Run(2.0);
    // Keys the server does not define read as the cached values registered as defaults.
    EXPECT_EQ(Fields(*w.config), (Settings{0, 0, 1, 33, 30, 3, 7}));
    EXPECT_TRUE(w.ads->loadRemoveConfigSuccess);
    EXPECT_TRUE(w.config->isDataFetched);
}

TEST(RemoteConfigFetch, SuccessAppliesTruncatedValuesAndCachesTheSwitchesOn) {
    AdsWorld w(R"({"clock": "2026-12-23T10:00:00", "remoteConfig": {"values": {
        "fullads_enable": 0, "banner_enable": 0, "startapp_enable": 1, "ads_interval": 12.9,
        "ads_interval_ios": -0.5, "time_load_startapp": -1.7, "level_noads": 4}}})");
    int done = 0;
    w.config->OnFetchDone = [&done] { ++done; };
    w.Run(1.5);
    // Fractions are cut toward zero, not rounded down: 12.9 gives 12, -0.5 gives 0 and -1.7 gives
    // -1.
    EXPECT_EQ(Fields(*w.config), (Settings{0, 0, 1, 12, 0, -1, 4}));
    // fullads_enable and banner_enable arrive as 0 and are applied as 0 above, but saved as 1, so
    // the next launch starts with them on.
    EXPECT_EQ(Stored(), (Settings{1, 1, 1, 12, 0, -1, 4}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(w.config->isDataFetched);
    EXPECT_TRUE(w.ads->loadRemoveConfigSuccess);
    const Lines expected = {
        "RemoteConfig configured and ready!", "Fetching data...", "Fetch completed successfully!",
        "Remote data loaded and ready (last fetch time 12/23/2026, 10:00:00 AM).",
        "OnRemoteDone 0 --"};
    Lines log = AdsWorld::Log();
    // Keeps only the expected lines, so this checks their order and number and ignores whatever
    // else was logged.
    std::erase_if(log, [&](const std::string& l) {
        return std::find(expected.begin(), expected.end(), l) == expected.end();
    });
    EXPECT_EQ(log, expected);
}

TEST(RemoteConfigFetch, EveryUnsuccessfulEndKeepsTheCacheAndStillReports) {
    struct Case {
        const char* fetch;
        Lines log;
    };
    // The end of the fetch task and the result of the fetch are separate: "pending" logs a
    // successful completion and still applies nothing.
    const Case cases[] = {
        {"error", {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"throttled",
         {"Fetch encountered an error.", "Fetch throttled until 12/23/2026, 11:00:00 AM"}},
        {"pending", {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        {"canceled", {"Fetch canceled."}},
        {"faulted", {"Fetch encountered an error."}},
    };
    for (const Case& c : cases) {
        // The server offers 50 where the cache holds 45, so applying it by mistake would be
        // noticed.
        AdsWorld w(std::string(R"({"clock": "2026-12-23T10:00:00", "remoteConfig": {"fetch": ")") +
                   c.fetch + R"(", "values": {"ads_interval": 50}}})");
        Store(kCached);
        int done = 0;
        w.config->OnFetchDone = [&done] { ++done; };
        w.Run(1.5);
        Lines log = AdsWorld::Log();
        const auto fetching = std::find(log.begin(), log.end(), "Fetching data...");
        ASSERT_NE(fetching, log.end()) << c.fetch;
        // Starts behind "Fetching data...", which would otherwise pass the filter too, as it also
        // begins with "Fetch".
        Lines after(fetching + 1, log.end());
        std::erase_if(after, [](const std::string& l) {
            return l.rfind("Fetch", 0) != 0 && l.rfind("Latest", 0) != 0;
        });
        EXPECT_EQ(after, c.log) << c.fetch;
        EXPECT_EQ(Fields(*w.config), kCached) << c.fetch;
        EXPECT_EQ(Stored(), kCached) << c.fetch;
        EXPECT_EQ(done, 1) << c.fetch;
        EXPECT_FALSE(w.config->isDataFetched) << c.fetch;
        EXPECT_FALSE(w.ads->loadRemoveConfigSuccess) << c.fetch;
        EXPECT_EQ(w.services().RemoteConfig().FetchCount(), 1) << c.fetch;
    }
}

TEST(RemoteConfigFetch, FirstLaunchWithoutNetworkWritesNothing) {
    AdsWorld w(R"({"network": false})");
    w.Run(1.5);
    EXPECT_EQ(Fields(*w.config), kInitial);
    // Looks for the keys themselves, since a saved default would read back the same as a missing
    // key with that default.
    for (const char* key : kKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST(RemoteConfigFetch, ARemoteSwitchOffHoldsForThisRunOnly) {
    // The first world lives inside this lambda, so it is gone before the second one opens the same
    // data directory.
    const std::string dir = [] {
        AdsWorld first(
            R"({"remoteConfig": {"values": {"fullads_enable": 0, "ads_interval": 45}}})");
        first.Run(1.5);
        EXPECT_EQ(first.config->fullads_enable, 0);
        return first.g.dataDir().string();
    }();
    // The five-second delay keeps the fetch unfinished at half a second, so the values read below
    // come from the cache: the switch as saved on, the interval as fetched.
    AdsWorld second(R"({"remoteConfig": {"delay": 5.0}})", dir);
    second.Run(0.5);
    EXPECT_EQ(second.config->fullads_enable, 1);
    EXPECT_EQ(second.config->ads_interval, 45);
}

}  // namespace
}  // namespace pr::test
