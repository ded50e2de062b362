/*
 * Drives the ad manager through a simulated start-up and ad SDK, and reads the outcome back as log
 * lines, analytics texts, the time scale and stored counts. Most tests build a world from JSON
 * settings, call StartUp to reach a settled state, request an ad and run about three seconds so
 * that it closes. Events and Log hand out what came since their previous call, so a read also
 * clears the way for the next exact comparison. A Completion stands in for the game code waiting
 * behind the ad.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"

namespace pr::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kInGameUnit = "0000000000000001";
const std::string kOpeningUnit = "0000000000000002";
// Contains the placement, so it matches only the close of an ad requested for fa_next_level.
const char* const kClosedStatus =
    "ad_status{action_name=_force_ads,status_Ad_position=fa_next_level,status_result=_succeed}";

// Runs the start-up until the tracker is ready and both interstitial units hold an ad (when
// they fill) and the banner has paid its impression, then forgets what happened so far.
void StartUp(AdsWorld& w) {
    w.Run(4.0);
    w.Events();
    AdsWorld::Log();
}

// A completion action that counts its runs and notes how many analytics deliveries had been
// made, and the time scale, when it ran.
struct Completion {
    int runs = 0;
    size_t deliveriesAtRun = 0;
    // Minus one means the action never ran, as opposed to 0 for a paused game and 1 for a running
    // one.
    float timeScaleAtRun = -1;
    // Has to be set before the action runs, because the action uses it without a null check.
    AdsWorld* w = nullptr;

    // The returned function keeps a pointer to this object, so the Completion must stay in place
    // until the ad has closed.
    std::function<void()> Action() {
        return [this] {
            ++runs;
            deliveriesAtRun = w->services().Analytics().Deliveries().size();
            timeScaleAtRun = Time::timeScale();
        };
    }
};

TEST(ShowAdUnit, EachGateWithItsLogAndReports) {
    struct Case {
        const char* name;
        const char* sim;
        std::function<void(AdsWorld&)> arrange;
        bool ignoreInterval;
        Lines log;
        bool shows;
        Lines events;
    };
    // Left open at the end: each no-ad case appends _yes} or _no} for the state of the network.
    const std::string notReadyStatus =
        "ad_status{action_name=_force_ads,status_Ad_position=fa_next_level,status_result=_fail,"
        "status_internet=";
    // The order of the gates shows in the first case: forced ads are off and no ad fills either,
    // yet only the switch is logged and no missing ad is reported, so the switch is looked at
    // before readiness.
    const Case cases[] = {
        {"forced ads switched off",
         R"({"ads": {"interstitial": {"fill": false}}})",
         [](AdsWorld& w) { w.config->fullads_enable = 0; },
         false,
         {"fullads_enable_0"},
         false,
         {}},
        {"interval running",
         "",
         [](AdsWorld& w) { w.ads->doneAdsInterval = false; },
         false,
         {"miss time"},
         false,
         {}},
        {"interval ignored",
         "",
         [](AdsWorld& w) { w.ads->doneAdsInterval = false; },
         true,
         {"ad ready, show ad"},
         true,
         {}},
        {"ad ready", "", [](AdsWorld&) {}, false, {"ad ready, show ad"}, true, {}},
        {"no ad, online",
         R"({"ads": {"interstitial": {"fill": false}}})",
         [](AdsWorld&) {},
         false,
         {"ad not ready"},
         false,
         {"InterstitialNotReady_InternetReady", notReadyStatus + "_yes}", "InterstitialNotReady"}},
        {"no ad, offline",
         R"({"network": false})",
         [](AdsWorld&) {},
         false,
         {"ad not ready"},
         false,
         {"InterstitialNotReady_InternetNotReady", notReadyStatus + "_no}",
          "InterstitialNotReady"}},
    };
    for (const Case& c : cases) {
        AdsWorld w(c.sim);
        StartUp(w);
        c.arrange(w);
        Completion done{.w = &w};
        const size_t before = w.services().Analytics().Deliveries().size();
        w.ads->ShowAdUnit(done.Action(), "fa_next_level", c.ignoreInterval);
        EXPECT_EQ(AdsWorld::Log(), c.log) << c.name;
        // The placement is recorded even when a gate refuses the request.
        EXPECT_EQ(*AdsManager::forceAdsPosition, "fa_next_level") << c.name;
        // A refused request runs its action within the call, so the game goes on at once; a shown
        // ad holds the action back until it closes.
        EXPECT_EQ(done.runs, c.shows ? 0 : 1) << c.name;
        EXPECT_EQ(w.Events(), c.events) << c.name;
        if (!c.shows) {
            // The action ran before anything was reported.
            EXPECT_EQ(done.deliveriesAtRun, before) << c.name;
            continue;
        }
        // No frame has run since the request, so these flags are set by the call itself and not by
        // an answer from the SDK.
        EXPECT_TRUE(w.ads->isAdsShowing) << c.name;
        EXPECT_FALSE(w.ads->doneAdsInterval) << c.name;
        w.Frame();
        ASSERT_TRUE(w.sdk().CurrentShownAd()) << c.name;
        EXPECT_EQ(w.sdk().CurrentShownAd()->placement, "fa_next_level") << c.name;
        w.Run(3.1);
        EXPECT_EQ(done.runs, 1) << c.name;
        // The stored action is emptied once it has run, so a later close cannot run it a second
        // time.
        EXPECT_FALSE(AdsManager::actionFullAds) << c.name;
    }
}

TEST(ShowAdUnit, ClosingRunsTheActionOnceAndReportsInOrder) {
    AdsWorld w;
    StartUp(w);
    Completion done{.w = &w};
    w.ads->ShowAdUnit(done.Action(), "fa_next_level", false);
    w.Frame(3);
    // The revenue report comes while the ad is still up, and its ad_format parameter carries the
    // placement.
    EXPECT_EQ(w.Events(),
              (Lines{"ad_impression{ad_platform=max,ad_source=SimNetwork,ad_unit_name=" +
                     kInGameUnit + ",ad_format=fa_next_level,currency=USD,value=0.001}"}));
    w.Run(3.0);
    EXPECT_EQ(done.runs, 1);
    // This is the first ad of the first launch on the first login day, so both families send both
    // of their events, each ending in _1. The status report comes last, after the counting.
    EXPECT_EQ(w.Events(),
              (Lines{"InterstitialAdClosedEvent", "InterstitialAdClosedEvent_fa_next_level",
                     "Event_CPA_Session_1_FullAds_1", "Event_CPA_Session_2_FullAds_1",
                     "Event_CPA_Day_0_FullAds_1", "Event_CPA_Day_1_FullAds_1", kClosedStatus}));
    EXPECT_EQ(PlayerPrefs::GetInt("cpa_count_fullads"), 1);
    // The next ad is loaded one second after the close.
    w.Run(2.2);
    EXPECT_EQ(w.Events(), (Lines{"InterstitialAdLoadedEvent"}));
    EXPECT_TRUE(w.sdk().IsInterstitialReady(kInGameUnit));
}

TEST(ShowAdUnit, ASecondRequestWithinTheIntervalMissesTime) {
    AdsWorld w(R"({"remoteConfig": {"values": {"ads_interval": 10}}})");
    StartUp(w);
    Completion first{.w = &w}, second{.w = &w}, third{.w = &w};
    // The interval counts from the close, not from the request. With a close near 3.0 seconds and
    // an interval of 10 it ends near 13.0: the second request comes at 3.1 + 9.8 = 12.9 and is
    // refused, the third at 13.2 and is shown.
    w.ads->ShowAdUnit(first.Action(), "fa_next_level", false);
    w.Run(3.1);
    ASSERT_EQ(first.runs, 1);
    AdsWorld::Log();
    w.Run(9.8);
    w.ads->ShowAdUnit(second.Action(), "fa_replay_level", false);
    EXPECT_EQ(AdsWorld::Log().back(), "miss time");
    EXPECT_EQ(second.runs, 1);
    w.Run(0.3);
    w.ads->ShowAdUnit(third.Action(), "fa_replay_level", false);
    EXPECT_EQ(AdsWorld::Log(), (Lines{"ad ready, show ad"}));
    // Still zero because the third ad has only just been requested and is not closed yet.
    EXPECT_EQ(third.runs, 0);
}

TEST(ShowAdUnit, PauseActionAndIntervalAroundHiddenAndDisplayFailed) {
    struct Case {
        const char* name;
        const char* sim;
        float timeScaleAtAction;  // hidden ends the pause first; display failed ends it last
        Lines events;
    };
    const Case cases[] = {
        {"hidden", "", 1.0f, {}},
        {"display failed",
         R"({"ads": {"interstitial": {"display": "fail"}}})",
         0.0f,
         {"InterstitialAdShowFailedEvent",
          "ad_status{action_name=_force_ads,status_Ad_position=fa_next_level,status_result=_fail,"
          "status_internet=_yes}"}},
    };
    for (const Case& c : cases) {
        AdsWorld w(c.sim);
        // The pause during an ad applies on iOS only, so without this the time scale would tell
        // nothing about the order.
        w.gm->isIOS = true;
        StartUp(w);
        Completion done{.w = &w};
        // The action shortens the interval: a timer started after it reads the new value.
        auto action = [&w, inner = done.Action()] {
            inner();
            w.config->ads_interval = 1;
        };
        // Pausing by hand gives both cases the same paused state before their ending arrives.
        w.gm->PauseGameShowAds(true);  // as when the ad is displayed
        w.ads->ShowAdUnit(action, "fa_next_level", false);
        // Stops at the very frame in which the action ran, so the checks below see the state right
        // after the ending. The limit of 250 frames keeps a lost action from looping forever.
        for (int frame = 0; frame < 250 && done.runs == 0; ++frame) w.Frame();
        ASSERT_EQ(done.runs, 1) << c.name;
        EXPECT_EQ(done.timeScaleAtRun, c.timeScaleAtAction) << c.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.name;
        // An empty list here means not compared: a hidden ad does send its close events, which the
        // test of the closing order covers.
        if (!c.events.empty()) {
            EXPECT_EQ(w.Events(), c.events) << c.name;
        }
        EXPECT_FALSE(w.ads->doneAdsInterval) << c.name;
        // The interval is 20 seconds by default. Being over after 1.1 seconds shows that the timer
        // started after the action and took the 1 written by it.
        w.Run(1.1);
        EXPECT_TRUE(w.ads->doneAdsInterval) << c.name;
    }
}

TEST(ShowAdUnit, DisplayedPausesTheGameOnIOSOnly) {
    for (bool ios : {true, false}) {
        AdsWorld w;
        w.gm->isIOS = ios;
        StartUp(w);
        Completion done{.w = &w};
        w.ads->ShowAdUnit(done.Action(), "fa_next_level", false);
        // Drops the line of the request, so that the first line read after the two frames is the
        // one from the display event.
        AdsWorld::Log();
        w.Frame(2);
        EXPECT_EQ(Time::timeScale(), ios ? 0.0f : 1.0f) << ios;
        // The line is logged on both platforms, although only iOS stops the game clock.
        EXPECT_EQ(AdsWorld::Log().front(),
                  "Interstitial OnIterstitailDisplayEvent - pause game show ads");
        // The ad closes even while the time scale is 0, and its close sets the scale back to 1.
        w.Run(3.1);
        EXPECT_EQ(Time::timeScale(), 1.0f) << ios;
        EXPECT_EQ(done.runs, 1);
    }
}

TEST(ShowAdUnit, ClickedReportsThePlacement) {
    AdsWorld w(R"({"ads": {"interstitial": {"clicked": true}}})");
    StartUp(w);
    w.ads->ShowAdUnit([] {}, "fa_replay_level", false);
    w.Frame(3);
    Lines events = w.Events();
    // The revenue report falls in the same frames; removing it leaves the click reports alone to
    // compare.
    std::erase_if(events, [](const std::string& e) { return e.rfind("ad_impr", 0) == 0; });
    EXPECT_EQ(events,
              (Lines{"InterstitialAdClickEvent", "InterstitialAdClickEvent_fa_replay_level"}));
}

TEST(ShowAdUnitStartAds, ShowsTheOpeningUnitWithoutIntervalGate) {
    AdsWorld w;
    StartUp(w);
    // With this flag down ShowAdUnit would answer "miss time"; the opening request does not look
    // at it.
    w.ads->doneAdsInterval = false;
    Completion opening{.w = &w};
    w.ads->ShowAdUnit_StartAds(opening.Action(), "fa_open_game");
    EXPECT_EQ(AdsWorld::Log(), (Lines{"ad ready"}));
    w.Frame();
    ASSERT_TRUE(w.sdk().CurrentShownAd());
    EXPECT_EQ(w.sdk().CurrentShownAd()->adUnitId, kOpeningUnit);
    w.Run(3.1);
    EXPECT_EQ(opening.runs, 1);
    // The close started an interval: the first in-game request has to wait for it.
    Completion next{.w = &w};
    w.ads->ShowAdUnit(next.Action(), "fa_next_level", false);
    EXPECT_EQ(AdsWorld::Log().back(), "miss time");
    // The opening ad closed within the 3.1 seconds run before, so another 20 seconds take the
    // clock past the default interval.
    w.Run(20.0);
    w.ads->ShowAdUnit(next.Action(), "fa_next_level", false);
    EXPECT_EQ(AdsWorld::Log().back(), "ad ready, show ad");
}

// Both refusals run the action at once, but only the missing ad is reported to analytics; the
// switched-off case sends nothing.
TEST(ShowAdUnitStartAds, SwitchOffAndNotReady) {
    {
        AdsWorld w;
        StartUp(w);
        w.config->fullads_enable = 0;
        Completion done{.w = &w};
        w.ads->ShowAdUnit_StartAds(done.Action(), "fa_open_game");
        EXPECT_EQ(AdsWorld::Log(), (Lines{"fullads_enable_0"}));
        EXPECT_EQ(done.runs, 1);
        EXPECT_TRUE(w.Events().empty());
    }
    {
        AdsWorld w(R"({"ads": {"interstitialStart": {"fill": false}}})");
        StartUp(w);
        Completion done{.w = &w};
        w.ads->ShowAdUnit_StartAds(done.Action(), "fa_open_game");
        EXPECT_EQ(AdsWorld::Log(), (Lines{"ad not ready"}));
        EXPECT_EQ(done.runs, 1);
        EXPECT_EQ(w.Events(),
                  (Lines{"InterstitialNotReady_InternetReady",
                         "ad_status{action_name=_force_ads,status_Ad_position=fa_open_game,"
                         "status_result=_fail,status_internet=_yes}",
                         "InterstitialNotReady"}));
    }
}

// The game time of each "Load Full Ads" line over `seconds`, frame by frame.
std::vector<double> LoadTimes(AdsWorld& w, double seconds) {
    std::vector<double> times;
    const int frames = static_cast<int>(seconds / GameWorld::kFrame);
    for (int i = 0; i < frames; ++i) {
        w.Frame();
        // Reading the log in every frame ties a line to the frame that wrote it. The exact
        // comparison leaves out the longer "Load Full Ads - AdsIsReady - Not Load", which starts
        // no load.
        for (const std::string& line : AdsWorld::Log())
            if (line == "Load Full Ads") times.push_back(w.g.now());
    }
    return times;
}

TEST(InterstitialLoading, FailuresBackOffTwoToSixtyFourSeconds) {
    // The opening unit never answers here: its load success would also reset the count.
    AdsWorld w(R"({"ads": {"interstitial": {"fill": false, "loadDelay": 0},
                           "interstitialStart": {"loadDelay": 1000}}})");
    // Counting starts with the new world, without StartUp, so the very first load is included. The
    // seven waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds, which puts the eighth
    // load inside the 200 and the ninth beyond them.
    const std::vector<double> times = LoadTimes(w, 200);
    ASSERT_EQ(times.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // Each failure answers one frame after its load.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(times[i + 1] - times[i], expected[i] + GameWorld::kFrame, 1e-3) << i;
    EXPECT_EQ(w.ads->interstitialRetryAttempt, 8);
    w.Knob("ads.interstitial.fill", "true");
    // The pending retry is at most 64 seconds away, so 70 seconds reach it; its success puts the
    // count back to zero.
    w.Run(70);
    EXPECT_EQ(w.ads->interstitialRetryAttempt, 0);
}

TEST(InterstitialLoading, BeforeTheSdkIsReadyRetriesWithTheSameBackOff) {
    AdsWorld w(R"({"ads": {"initDelay": 1000}})");
    w.Frame(2);
    AdsWorld::Log();
    // This call is the first failure and waits 2 seconds. The retry at 2 seconds fails and waits
    // 4, the one at 6 fails and waits 8, so a window of 7 seconds sees two loads, 4 seconds apart,
    // and the count ends at 3.
    w.ads->LoadInterstitial();
    EXPECT_EQ(AdsWorld::Log(), (Lines{"Load Full Ads", "Ads SDK is not ready"}));
    const std::vector<double> times = LoadTimes(w, 7);
    ASSERT_EQ(times.size(), 2u);
    // No extra frame is added here, because the refusal comes within the load call and not as a
    // later answer.
    EXPECT_NEAR(times[1] - times[0], 4.0, 1e-3);
    EXPECT_EQ(w.ads->interstitialRetryAttempt, 3);
}

TEST(InterstitialLoading, AnOpeningUnitFailureReloadsTheInGameUnitOnly) {
    AdsWorld w(R"({"ads": {"interstitialStart": {"fill": false}}})");
    w.Run(3.0);
    AdsWorld::Log();
    // From here on the opening unit could be filled, so if it stays empty that is because it is
    // not requested again.
    w.Knob("ads.interstitialStart.fill", "true");
    w.Run(2.0);
    Lines log = AdsWorld::Log();
    std::erase_if(log, [](const std::string& l) { return l.rfind("Load Full", 0) != 0; });
    // The retry after the opening failure goes through the in-game load, finds that unit already
    // holding an ad and stops there.
    EXPECT_EQ(log, (Lines{"Load Full Ads", "Load Full Ads - AdsIsReady - Not Load"}));
    // No load follows the failure, so no success comes to reset the count.
    EXPECT_EQ(w.ads->interstitialRetryAttempt, 1);
    w.Run(100);
    EXPECT_FALSE(w.sdk().IsInterstitialReady(kOpeningUnit));
    EXPECT_TRUE(w.sdk().IsInterstitialReady(kInGameUnit));
}

// Shows a forced ad and waits for its close.
void ShowAndClose(AdsWorld& w) {
    // Opens the interval gate by hand, so that a running interval cannot refuse the ad.
    w.ads->doneAdsInterval = true;
    w.ads->ShowAdUnit([] {}, "fa_next_level", false);
    w.Run(3.2);
}

TEST(ClosedAdCounting, BothFamiliesAndTheAttributionMilestone) {
    struct Case {
        const char* name;
        int launchesBefore;  // the game manager counts this launch on top
        int closedBefore;
        Lines events;
        bool attribution;
    };
    const Case cases[] = {
        {"first ad of the first launch",
         0,
         0,
         {"Event_CPA_Session_1_FullAds_1", "Event_CPA_Session_2_FullAds_1",
          "Event_CPA_Day_0_FullAds_1", "Event_CPA_Day_1_FullAds_1"},
         false},
        {"seventh ad of the first launch",
         0,
         6,
         {"Event_CPA_Session_1_FullAds_7", "Event_CPA_Session_2_FullAds_7",
          "Event_CPA_Day_0_FullAds_7", "Event_CPA_Day_1_FullAds_7"},
         true},
        {"seventh ad of the second launch",
         1,
         6,
         {"Event_CPA_Session_2_FullAds_7", "Event_CPA_Day_0_FullAds_7",
          "Event_CPA_Day_1_FullAds_7"},
         false},
        {"eleventh ad", 0, 10, {}, false},
    };
    for (const Case& c : cases) {
        AdsWorld w;
        // Has to be stored before StartUp, during which the game manager adds this launch: a
        // stored 1 makes this session 2. For a first launch the key is left unset.
        if (c.launchesBefore) PlayerPrefs::SetInt("cpa_count_sesion", c.launchesBefore);
        PlayerPrefs::SetInt("cpa_count_fullads", c.closedBefore);
        StartUp(w);
        ShowAndClose(w);
        Lines events = w.Events();
        const auto from =
            std::find(events.begin(), events.end(), "InterstitialAdClosedEvent_fa_next_level");
        ASSERT_NE(from, events.end()) << c.name;
        // What lies between the placement's close event and the final status report is exactly the
        // count events; for the eleventh ad this range is empty.
        EXPECT_EQ(Lines(from + 1, events.end() - 1), c.events) << c.name;
        EXPECT_EQ(events.back(), kClosedStatus) << c.name;
        // The count keeps rising after the tenth ad, when the events have stopped.
        EXPECT_EQ(PlayerPrefs::GetInt("cpa_count_fullads"), c.closedBefore + 1) << c.name;
        const auto& attribution = w.services().Attribution().Deliveries();
        ASSERT_EQ(attribution.size(), c.attribution ? 1u : 0u) << c.name;
        if (c.attribution) {
            EXPECT_EQ(attribution[0].token, "abc123");
        }
    }
}

TEST(AdRevenue, DroppedWhileTheTrackerIsNotReady) {
    AdsWorld w;
    StartUp(w);
    AdInfo info;
    info.adUnitId = kInGameUnit;
    info.networkName = "Net";
    info.placement = "ra_hint";
    info.revenue = 0.25;
    w.tracker->beaconIsReady = false;
    // Calls the handler directly with made-up revenue, so the tracker flag is the only thing that
    // differs between the two calls.
    w.ads->OnAdRevenuePaidEvent(kInGameUnit, info);
    EXPECT_TRUE(w.Events().empty());
    w.tracker->beaconIsReady = true;
    w.ads->OnAdRevenuePaidEvent(kInGameUnit, info);
    // Exactly one event arrives: the earlier report was dropped and not kept for the moment the
    // tracker became ready.
    EXPECT_EQ(w.Events(), (Lines{"ad_impression{ad_platform=max,ad_source=Net,ad_unit_name=" +
                                 kInGameUnit + ",ad_format=ra_hint,currency=USD,value=0.25}"}));
}

TEST(AdsManagerCreation, ADuplicateDestroysItselfAndBothSurvive) {
    AdsWorld w;
    GameObject* second = GameObject::Create("AdsManager");
    AdsManager* duplicate = second->AddComponent<AdsManager>();
    // Checked before any frame runs: the duplicate gives way while it is being added, and instance
    // keeps pointing to the first manager.
    EXPECT_EQ(AdsManager::instance.get(), w.ads);
    // Accepts either the component or its whole object being marked for destruction.
    EXPECT_TRUE(duplicate->pendingDestroy() || second->pendingDestroy());
    w.Frame();
    EXPECT_EQ(w.ads->gameObject()->scene(), w.g.world().scenes().persistentScene());
}

}  // namespace
}  // namespace pr::test
