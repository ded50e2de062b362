/*
 * Drives the ads manager through simulated rewarded and banner ads, with JSON settings choosing
 * fill, outcome and network, and checks the events, log lines and state that follow. Several tests
 * run frames until a given log line appears, then step a little short of a delay and a little past
 * it. Reading the log or the events also empties them, so a test must drain what start-up left
 * before it compares exact lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsWorld.h"

namespace pr::test {
namespace {

using Lines = std::vector<std::string>;

bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Runs frames until the game logs `line` (at most `seconds`); the game time it came at.
double RunUntilLogged(AdsWorld& w, const std::string& line, double seconds = 10) {
    // Each turn runs a frame before looking. Log() hands over the lines since the last read, so
    // others logged in the matching frame are dropped too.
    for (int i = 0; i < static_cast<int>(seconds / GameWorld::kFrame); ++i) {
        w.Frame();
        if (Contains(AdsWorld::Log(), line)) return w.g.now();
    }
    ADD_FAILURE() << "never logged: " << line;
    return -1;
}

// Four seconds take the simulation past SDK start and, where ads fill, past the first load; both
// buffers are then emptied so that tests see just what they cause.
void StartUp(AdsWorld& w) {
    w.Run(4.0);
    w.Events();
    AdsWorld::Log();
}

const char* const kRewardLine = "Rewarded ad received reward - end pause game";
const char* const kDismissLine = "Rewarded ad dismissed - end pause game";

TEST(ShowRewardVideo, NotReadyShowsTheToastReportsAndGrantsNothing) {
    struct Case {
        const char* sim;
        Lines events;
    };
    const Case cases[] = {
        {R"({"ads": {"rewarded": {"fill": false}}})",
         {"RewardedVideoAdNotReady_InternetReady",
          "ad_status{action_name=_ads_reward,status_Ad_position=ra_hint,status_result=_fail,"
          "status_internet=_yes}",
          "RewardedVideoAdNotReady"}},
        {R"({"network": false})",
         {"RewardedVideoAdNotReady_InternetNotReady",
          "ad_status{action_name=_ads_reward,status_Ad_position=ra_hint,status_result=_fail,"
          "status_internet=_no}",
          "RewardedVideoAdNotReady"}},
    };
    for (const Case& c : cases) {
        AdsWorld w(c.sim);
        StartUp(w);
        int rewards = 0;
        w.ads->ShowRewardVideo([&rewards] { ++rewards; }, "ra_hint");
        EXPECT_EQ(w.Events(), c.events) << c.sim;
        ASSERT_EQ(w.services().Device().Toasts().size(), 1u) << c.sim;
        EXPECT_EQ(w.services().Device().Toasts()[0].text, "No internet connection!");
        EXPECT_FALSE(w.ads->isAdsShowing);
        w.Run(10);
        EXPECT_EQ(rewards, 0) << c.sim;
    }
}

TEST(ShowRewardVideo, TheRewardRunsThreeTenthsOfASecondAfterItArrives) {
    AdsWorld w;
    StartUp(w);
    int rewards = 0;
    w.ads->ShowRewardVideo([&rewards] { ++rewards; }, "ra_hint");
    EXPECT_TRUE(w.ads->isAdsShowing);
    RunUntilLogged(w, kRewardLine);
    const Lines events = w.Events();
    EXPECT_EQ(Lines(events.end() - 3, events.end()),
              (Lines{"RewardedVideoAdRewardedEvent", "RewardedVideoAdRewardedEvent_ra_hint",
                     "ad_status{action_name=_ads_reward,status_Ad_position=ra_hint,"
                     "status_result=_succeed}"}));
    EXPECT_FALSE(w.ads->doneAdsInterval);
    // 0.26 s falls short of the 0.3 s wait and 0.26 + 0.06 = 0.32 s passes it, which leaves room
    // for whole frames on both sides.
    w.Run(0.26);
    EXPECT_EQ(rewards, 0);
    w.Run(0.06);
    EXPECT_EQ(rewards, 1);
    w.Run(5);
    EXPECT_EQ(rewards, 1);
    // The reward restarted the forced-ad interval.
    w.ads->ShowAdUnit([] {}, "fa_next_level", false);
    EXPECT_EQ(AdsWorld::Log().back(), "miss time");
}

TEST(ShowRewardVideo, ARewardAfterTheCloseStillRuns) {
    AdsWorld w(R"({"ads": {"rewarded": {"outcome": "close"}}})");
    StartUp(w);
    int rewards = 0;
    w.ads->ShowRewardVideo([&rewards] { ++rewards; }, "ra_hint");
    RunUntilLogged(w, kDismissLine);
    // The simulated close brings no reward, so the callback is called by hand after the dismissal;
    // the pending action must outlive the ad's closing for this to count.
    w.ads->OnRewardedAdReceivedRewardEvent("", AdReward{}, AdInfo{});
    w.Run(0.26);
    EXPECT_EQ(rewards, 0);
    w.Run(0.06);
    EXPECT_EQ(rewards, 1);
}

TEST(ShowRewardVideo, ClosingEarlyGrantsNothingAndKeepsTheInterval) {
    AdsWorld w(R"({"ads": {"rewarded": {"outcome": "close"}}})");
    StartUp(w);
    int rewards = 0;
    w.ads->ShowRewardVideo([&rewards] { ++rewards; }, "ra_hint");
    w.Run(4.0);
    // Drops the events of showing the ad. The dismissal has to come after these 4 s, or its event
    // would be lost here and the exact comparison below would fail.
    w.Events();
    RunUntilLogged(w, kDismissLine);
    EXPECT_EQ(w.Events(), (Lines{"RewardedVideoAdDismissedEvent"}));
    w.Run(2);
    EXPECT_EQ(rewards, 0);
    // Still true, unlike after a reward: an ad closed early does not restart the forced-ad
    // interval.
    EXPECT_TRUE(w.ads->doneAdsInterval);
}

TEST(ShowRewardVideo, TwoAdsInARowEachRunTheirOwnAction) {
    AdsWorld w;
    StartUp(w);
    int first = 0, second = 0;
    w.ads->ShowRewardVideo([&first] { ++first; }, "ra_hint");
    RunUntilLogged(w, kDismissLine);
    w.Run(2.5);  // the next ad has loaded
    w.ads->ShowRewardVideo([&second] { ++second; }, "ra_unlock_chapter");
    RunUntilLogged(w, kDismissLine);
    w.Run(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(ShowRewardVideo, TheActionHeldWhenTheWaitEndsIsTheOneThatRuns) {
    AdsWorld w;
    StartUp(w);
    int first = 0, second = 0;
    w.ads->ShowRewardVideo([&first] { ++first; }, "ra_hint");
    RunUntilLogged(w, kRewardLine);
    // The action sits in a static that is read when the 0.3 s wait ends, not copied when the
    // reward arrives, so replacing it during the wait changes what runs.
    AdsManager::actionRewarded = [&second] { ++second; };
    w.Run(0.4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(RewardedLoading, AFailureBeforeAnyRequestLeavesThePlacementOut) {
    AdsWorld w(R"({"ads": {"rewarded": {"fill": false}}})");
    w.Run(3.0);
    const Lines events = w.Events();
    const auto failed = std::find(events.begin(), events.end(), "RewardedVideoAdLoadFailedEvent");
    ASSERT_NE(failed, events.end());
    ASSERT_NE(failed + 1, events.end());
    // With no show request yet, status_Ad_position is missing from the line altogether, not
    // present with an empty value.
    EXPECT_EQ(*(failed + 1),
              "ad_status{action_name=_ads_reward,status_result=_fail,status_internet=_yes}");
    EXPECT_EQ(w.ads->rewardedRetryAttempt, 1);
    EXPECT_TRUE(w.ads->IsInvoking("LoadRewardedAd"));
}

TEST(RewardedLoading, NothingHappensBeforeTheSdkIsReady) {
    AdsWorld w(R"({"ads": {"initDelay": 1000}})");
    w.Frame(2);
    // Called by hand while the SDK is still in its long start delay: it must neither count an
    // attempt nor schedule a retry.
    w.ads->LoadRewardedAd();
    EXPECT_FALSE(w.ads->IsInvoking("LoadRewardedAd"));
    EXPECT_EQ(w.ads->rewardedRetryAttempt, 0);
}

TEST(Banner, CreatedTwoSecondsAfterTheSdkStartsAndShown) {
    AdsWorld w(R"({"remoteConfig": {"values": {"banner_enable": 0}}})");
    const double initialised = RunUntilLogged(w, "Ads SDK is initialized");
    // 1.96 s and then 2.02 s bracket the two-second delay.
    w.Run(1.96);
    EXPECT_FALSE(w.sdk().Banner());
    w.Run(0.06);
    ASSERT_TRUE(w.sdk().Banner());
    const BannerState& banner = *w.sdk().Banner();
    EXPECT_NEAR(w.g.now() - initialised, 2.0, 0.05);
    EXPECT_EQ(banner.adUnitId, "0000000000000004");
    EXPECT_EQ(banner.position, BannerPosition::BottomCenter);
    EXPECT_EQ(banner.backgroundColor, (AdColor{0, 0, 0, 1}));
    EXPECT_EQ(banner.widthPixels, 1080.0f);
    EXPECT_EQ(banner.extraParameters,
              (std::vector<std::pair<std::string, std::string>>{{"adaptive_banner", "false"}}));
    EXPECT_TRUE(banner.shown);
    w.Run(1.1);
    // Shown although the remote banner switch is off.
    EXPECT_EQ(w.config->banner_enable, 0);
    EXPECT_TRUE(w.sdk().IsBannerVisible());
    EXPECT_TRUE(Contains(w.Events(), "BannerAdLoadedEvent"));
}

TEST(Banner, LoadFailuresRecreateItAfterTwoFourAndEightSeconds) {
    AdsWorld w(R"({"ads": {"banner": {"fill": false, "loadDelay": 0}}})");
    std::vector<double> failures;
    for (int i = 0; i < 20 / GameWorld::kFrame; ++i) {
        w.Frame();
        for (const std::string& line : AdsWorld::Log())
            if (line.rfind("Load Banner Fail:", 0) == 0) failures.push_back(w.g.now());
    }
    // The waits put 2 + 4 + 8 = 14 s between the first and fourth failures, and no fifth falls
    // inside the 20 s run.
    ASSERT_EQ(failures.size(), 4u);
    const double expected[] = {2, 4, 8};
    // Each re-created banner answers one frame later.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i] + GameWorld::kFrame, 1e-3) << i;
    EXPECT_EQ(w.ads->bannerRetryAttempt, 4);
    w.Knob("ads.banner.fill", "true");
    // Long enough for the retry still pending after the fourth failure; the load that then
    // succeeds sets the attempt count back to 0.
    w.Run(20);
    EXPECT_EQ(w.ads->bannerRetryAttempt, 0);
    EXPECT_TRUE(w.sdk().IsBannerVisible());
}

TEST(Banner, ToggleFirstShowsThenHides) {
    AdsWorld w;
    w.Run(4.5);
    ASSERT_TRUE(w.sdk().IsBannerVisible());
    // The banner is already visible, yet the first toggle counts as showing it: isBannerShowing
    // becomes true and nothing changes on screen. Only the second call hides it.
    w.ads->ToggleBannerVisibility();
    EXPECT_TRUE(w.ads->isBannerShowing);
    EXPECT_TRUE(w.sdk().IsBannerVisible());
    w.ads->ToggleBannerVisibility();
    EXPECT_FALSE(w.ads->isBannerShowing);
    EXPECT_FALSE(w.sdk().IsBannerVisible());
    w.ads->ShowBanner();
    EXPECT_TRUE(w.sdk().IsBannerVisible());
    w.ads->HideBanner();
    EXPECT_FALSE(w.sdk().IsBannerVisible());
}

}  // namespace
}  // namespace pr::test
