/*
 * Runs the simulated ad mediation frame by frame and compares the callbacks it makes with exact
 * lists of frame and event. The fixture subscribes recorders for the three ad formats; a test sets
 * knobs on the shared SimConfig, then calls load or show, often through After, which advances the
 * clock and returns what was recorded. The SDK must be initialised with a key before a load
 * succeeds, an ad must be loaded before it can show, and a shown ad has to be loaded again. At
 * 0.02 s a frame, a delay of 1 s is 50 frames.
 */
#include "platform/services/SimAdMediation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ServiceTestSupport.h"

namespace pr {
namespace {

using Knobs = std::vector<std::pair<const char*, const char*>>;
using Events = std::vector<std::string>;

// Records every callback as "<frames since the action> <kind>:<callback>".
class SimAdMediationTest : public ::testing::Test {
  protected:
    SimAdMediationTest() {
        sim.ads.initDelay = 0.0;
        SubscribeAll();
    }

    void SubscribeAll() {
        ads.SubscribeInterstitialCallbacks(Fullscreen("I"));
        ads.SubscribeRewardedCallbacks(Fullscreen("R"));
        BannerCallbacks b;
        b.onLoaded = [this](const std::string&, const AdInfo&) { Record("B:loaded"); };
        b.onLoadFailed = [this](const std::string&, const AdErrorInfo& e) {
            Record("B:load failed " + std::to_string(e.code));
        };
        b.onRevenuePaid = [this](const std::string&, const AdInfo&) { Record("B:revenue"); };
        ads.SubscribeBannerCallbacks(b);
    }

    // Builds one handler set whose events start with the text in k. Each lambda copies k, since
    // the argument is a temporary string that is gone by the time a callback runs.
    FullscreenAdCallbacks Fullscreen(const std::string& k) {
        FullscreenAdCallbacks c;
        c.onLoaded = [this, k](const std::string&, const AdInfo&) { Record(k + ":loaded"); };
        c.onLoadFailed = [this, k](const std::string&, const AdErrorInfo& e) {
            Record(k + ":load failed " + std::to_string(e.code));
        };
        c.onDisplayed = [this, k](const std::string&, const AdInfo& info) {
            Record(k + ":displayed");
            lastInfo = info;
        };
        c.onDisplayFailed = [this, k](const std::string&, const AdErrorInfo& e, const AdInfo&) {
            Record(k + ":display failed " + std::to_string(e.code));
        };
        c.onClicked = [this, k](const std::string&, const AdInfo&) { Record(k + ":clicked"); };
        c.onHidden = [this, k](const std::string&, const AdInfo&) { Record(k + ":hidden"); };
        c.onRevenuePaid = [this, k](const std::string&, const AdInfo&) { Record(k + ":revenue"); };
        c.onRewardReceived = [this, k](const std::string&, const AdReward&, const AdInfo&) {
            Record(k + ":reward");
        };
        return c;
    }

    // The frame is relative to origin, so the expected lists do not depend on how many frames ran
    // before: an event in clock frame 51 after an action at frame 1 reads as 50.
    void Record(const std::string& event) {
        events.push_back(std::to_string(frames.Frame() - origin) + " " + event);
    }

    // Even with a delay of 0 the SDK is ready only after a tick, so one frame is run. The key has
    // to be set first, or the SDK stays uninitialised.
    void Initialise() {
        ads.SetSdkKey(config.sdkKey);
        ads.InitializeSdk();
        frames.Run(1);
        ASSERT_TRUE(ads.IsInitialized());
    }

    // Runs `action`, then `count` frames; the events, counted from the action's frame.
    Events After(const std::function<void()>& action, int count) {
        // The reset comes before the action, so that the list starts empty and frames count from
        // the call. Whatever an earlier action left pending would land in this list too, so the
        // table tests run enough frames for each ad to finish.
        events.clear();
        origin = frames.Frame();
        action();
        frames.Run(count);
        return events;
    }

    void Apply(const Knobs& knobs) {
        for (const auto& [name, value] : knobs) ASSERT_EQ(sim.SetKnob(name, value), "") << name;
    }

    ServicesConfig config = test::TestServicesConfig();
    // Tests change this object in place after ads was built, and ads follows the change. The
    // members that ads is built from have to stay declared above it, so that they exist first and
    // outlive it.
    SimConfig sim;
    ServiceLoop loop;
    test::FrameClock frames{loop};
    std::vector<std::string> log;
    SimAdMediation ads{loop, sim, config, [this](const std::string& l) { log.push_back(l); }, true};
    Events events;
    int origin = 0;
    AdInfo lastInfo;
};

// One row of an outcome table: the knobs to set, then the events expected after the load call and
// after the show call.
struct FullscreenCase {
    const char* name;
    Knobs knobs;
    Events load;
    Events show;
};

TEST_F(SimAdMediationTest, InterstitialOutcomesAndTheirFrames) {
    const std::string unit = config.interstitialAdUnitId;
    // Frames follow from the times: a 1 s load arrives in frame 50, the ad appears in frame 1
    // after the show call, and it is hidden one frame after its 3 s are over, 1 + 150 + 1 = 152.
    // With a duration of 1 s that is 1 + 50 + 1 = 52. After a failed load there is nothing to
    // show, so the show call fails with -24, while a loaded ad that fails to display gives -4205.
    const FullscreenCase cases[] = {
        {"fills, shows, closes after 3 s",
         {},
         {"50 I:loaded"},
         {"1 I:displayed", "2 I:revenue", "152 I:hidden"}},
        {"the player clicks",
         {{"ads.interstitial.clicked", "true"}},
         {"50 I:loaded"},
         {"1 I:displayed", "2 I:revenue", "2 I:clicked", "152 I:hidden"}},
        {"short load and duration",
         {{"ads.interstitial.loadDelay", "0.2"}, {"ads.interstitial.duration", "1"}},
         {"10 I:loaded"},
         {"1 I:displayed", "2 I:revenue", "52 I:hidden"}},
        {"display fails",
         {{"ads.interstitial.display", "fail"}},
         {"50 I:loaded"},
         {"1 I:display failed -4205"}},
        {"no fill",
         {{"ads.interstitial.fill", "false"}},
         {"50 I:load failed 204"},
         {"1 I:display failed -24"}},
        {"no network",
         {{"network", "false"}},
         {"50 I:load failed -1009"},
         {"1 I:display failed -24"}},
    };
    Initialise();
    for (const FullscreenCase& c : cases) {
        // Resets the knobs to their defaults so that no case inherits from the one before. This
        // also restores initDelay, which no longer matters once the SDK is ready.
        sim = SimConfig{};
        Apply(c.knobs);
        EXPECT_EQ(After([&] { ads.LoadInterstitial(unit); }, 60), c.load) << c.name;
        EXPECT_EQ(After([&] { ads.ShowInterstitial(unit, "fa_next_level"); }, 200), c.show)
            << c.name;
        // Also true of the row in which a loaded ad fails to display: the failed attempt uses it
        // up.
        EXPECT_FALSE(ads.IsInterstitialReady(unit)) << c.name << ": a shown ad is used up";
    }
}

TEST_F(SimAdMediationTest, RewardedOutcomesAndTheirFrames) {
    const std::string unit = config.rewardedAdUnitId;
    // The default rewarded ad lasts 5 s: it appears in frame 1, the reward comes 250 frames later
    // in frame 251, and the close follows one frame after. With the outcome 'close' the ad is
    // hidden in the same frame 252 but grants no reward.
    const FullscreenCase cases[] = {
        {"reward, then hidden",
         {},
         {"50 R:loaded"},
         {"1 R:displayed", "2 R:revenue", "251 R:reward", "252 R:hidden"}},
        {"closed before the reward",
         {{"ads.rewarded.outcome", "close"}},
         {"50 R:loaded"},
         {"1 R:displayed", "2 R:revenue", "252 R:hidden"}},
        {"display fails",
         {{"ads.rewarded.display", "fail"}},
         {"50 R:loaded"},
         {"1 R:display failed -4205"}},
        {"no fill",
         {{"ads.rewarded.fill", "false"}},
         {"50 R:load failed 204"},
         {"1 R:display failed -24"}},
    };
    Initialise();
    for (const FullscreenCase& c : cases) {
        sim = SimConfig{};
        Apply(c.knobs);
        EXPECT_EQ(After([&] { ads.LoadRewardedAd(unit); }, 60), c.load) << c.name;
        EXPECT_EQ(After([&] { ads.ShowRewardedAd(unit, "ra_hint"); }, 300), c.show) << c.name;
    }
}

TEST_F(SimAdMediationTest, EachUnitFollowsItsOwnKnobs) {
    Initialise();
    // The two interstitial units have separate knob groups: 0.1 s puts the start unit in frame 5,
    // while the other fails after its default 1 s in frame 50, though it was asked first.
    Apply({{"ads.interstitial.fill", "false"}, {"ads.interstitialStart.loadDelay", "0.1"}});
    const Events got = After(
        [&] {
            ads.LoadInterstitial(config.interstitialAdUnitId);
            ads.LoadInterstitial(config.interstitialStartAdUnitId);
        },
        60);
    EXPECT_EQ(got, (Events{"5 I:loaded", "50 I:load failed 204"}));
    EXPECT_TRUE(ads.IsInterstitialReady(config.interstitialStartAdUnitId));
    EXPECT_FALSE(ads.IsInterstitialReady(config.interstitialAdUnitId));
}

TEST_F(SimAdMediationTest, TheShownAdCountsDownAndCarriesThePlacement) {
    Initialise();
    ads.LoadInterstitial(config.interstitialAdUnitId);
    frames.Run(50);
    ads.ShowInterstitial(config.interstitialAdUnitId, "fa_next_level");
    // The ad counts as shown as soon as the call returns, before a frame has run; the displayed
    // callback comes a frame later.
    const auto shown = ads.CurrentShownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, AdKind::Interstitial);
    EXPECT_EQ(shown->placement, "fa_next_level");
    EXPECT_EQ(shown->adUnitId, config.interstitialAdUnitId);
    frames.Run(76);
    // The countdown begins in frame 1, when the ad appears: 75 of the 76 frames count, 75 * 0.02 =
    // 1.5 s, which leaves 1.5 of 3 s.
    EXPECT_NEAR(ads.CurrentShownAd()->secondsLeft, 1.5, 1e-6);
    EXPECT_EQ(lastInfo.placement, "fa_next_level");
    EXPECT_EQ(lastInfo.networkName, sim.ads.interstitial.network);
    EXPECT_DOUBLE_EQ(lastInfo.revenue, sim.ads.interstitial.revenue);
    EXPECT_EQ(lastInfo.adUnitId, config.interstitialAdUnitId);
    frames.Run(80);
    EXPECT_FALSE(ads.CurrentShownAd());
}

TEST_F(SimAdMediationTest, ClosingARewardedAdEarlyGrantsNothing) {
    ads.SetAutoClose(false);
    Initialise();
    ads.LoadRewardedAd(config.rewardedAdUnitId);
    frames.Run(50);
    events.clear();
    origin = frames.Frame();
    ads.ShowRewardedAd(config.rewardedAdUnitId, "ra_hint");
    frames.Run(100);
    // The state is cleared at once, but the hidden callback waits for the next frame, 101. The 300
    // frames that follow pass frame 251, where the reward was due, so a reward still queued would
    // show up in the list.
    ads.CloseShownAd();
    EXPECT_FALSE(ads.CurrentShownAd());
    frames.Run(300);
    EXPECT_EQ(events, (Events{"1 R:displayed", "2 R:revenue", "101 R:hidden"}));
}

TEST_F(SimAdMediationTest, WithoutAutoCloseTheRewardedAdWaitsForTheCloseButton) {
    ads.SetAutoClose(false);
    Initialise();
    ads.LoadRewardedAd(config.rewardedAdUnitId);
    frames.Run(50);
    const Events shown =
        After([&] { ads.ShowRewardedAd(config.rewardedAdUnitId, "ra_hint"); }, 400);
    // With automatic closing off, the reward still arrives on time, but even after 400 frames
    // there is no hidden event; the ad stays with 0 s left until CloseShownAd.
    EXPECT_EQ(shown, (Events{"1 R:displayed", "2 R:revenue", "251 R:reward"}));
    const auto state = ads.CurrentShownAd();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->rewardGranted);
    EXPECT_EQ(state->secondsLeft, 0.0);
    EXPECT_EQ(After([&] { ads.CloseShownAd(); }, 5), Events{"1 R:hidden"});
}

TEST_F(SimAdMediationTest, ASecondFullscreenAdCannotShowOverTheFirst) {
    Initialise();
    ads.LoadInterstitial(config.interstitialAdUnitId);
    ads.LoadRewardedAd(config.rewardedAdUnitId);
    frames.Run(50);
    const Events got = After(
        [&] {
            ads.ShowInterstitial(config.interstitialAdUnitId, "fa_next_level");
            ads.ShowRewardedAd(config.rewardedAdUnitId, "ra_hint");
        },
        2);
    // The refused show answers with -23 in the next frame, and the refused ad stays loaded, unlike
    // one whose own display fails.
    EXPECT_EQ(got, (Events{"1 I:displayed", "1 R:display failed -23", "2 I:revenue"}));
    EXPECT_TRUE(ads.IsRewardedAdReady(config.rewardedAdUnitId));
}

TEST_F(SimAdMediationTest, TheSdkAnswersOnlyAfterItsInitDelayAndNeedsAKey) {
    sim.ads.initDelay = 0.5;
    int initialisedAt = -1;
    ads.SubscribeSdkInitialized([&] { initialisedAt = frames.Frame(); });
    ads.InitializeSdk();  // no key yet: stays uninitialised
    // 40 frames are more than the 25 that an init delay of 0.5 s needs, so silence here comes from
    // the missing key, not from the delay.
    frames.Run(40);
    EXPECT_EQ(initialisedAt, -1);
    EXPECT_EQ(After([&] { ads.LoadInterstitial(config.interstitialAdUnitId); }, 60),
              Events{"1 I:load failed -4"});

    ads.SetSdkKey(config.sdkKey);
    const int start = frames.Frame();
    ads.InitializeSdk();
    EXPECT_FALSE(ads.IsInitialized());
    frames.Run(30);
    EXPECT_EQ(initialisedAt - start, 25);
    EXPECT_TRUE(ads.IsInitialized());
}

TEST_F(SimAdMediationTest, UnknownUnitsAndUnitsOfAnotherKindFailToLoad) {
    Initialise();
    const Events got = After(
        [&] {
            ads.LoadRewardedAd(config.interstitialAdUnitId);
            ads.LoadInterstitial("ffffffffffffffff");
            ads.CreateBanner(config.rewardedAdUnitId, BannerPosition::BottomCenter);
        },
        60);
    // These errors come in frame 1, not after the load delay, and in the order of the calls. A
    // known id is not enough, since the kind has to match too: an interstitial unit is refused as
    // a rewarded one.
    EXPECT_EQ(got, (Events{"1 R:load failed -5", "1 I:load failed -5", "1 B:load failed -5"}));
    EXPECT_FALSE(ads.Banner());
}

TEST_F(SimAdMediationTest, AnUnsubscribedHandlerIsNotCalled) {
    Initialise();
    int calls = 0;
    FullscreenAdCallbacks c;
    c.onLoaded = [&](const std::string&, const AdInfo&) { ++calls; };
    const auto id = ads.SubscribeInterstitialCallbacks(c);
    ads.LoadInterstitial(config.interstitialAdUnitId);
    frames.Run(50);
    // The show that follows uses up the first ad, so the second load starts with an empty unit;
    // its callback would raise calls to 2 if the handler were still subscribed.
    ads.Unsubscribe(id);
    ads.ShowInterstitial(config.interstitialAdUnitId, "");
    frames.Run(200);
    ads.LoadInterstitial(config.interstitialAdUnitId);
    frames.Run(50);
    EXPECT_EQ(calls, 1);
}

TEST_F(SimAdMediationTest, BannerOutcomesAndTheirFrames) {
    struct Case {
        const char* name;
        Knobs knobs;
        Events events;
        bool visible;
    };
    // Revenue comes one frame after the load because the banner was asked to show before it had
    // loaded: 50 then 51, or 25 then 26 with a delay of 0.5 s. A banner that fails to load stays
    // invisible despite the show call.
    const Case cases[] = {
        {"loads and is paid once shown", {}, {"50 B:loaded", "51 B:revenue"}, true},
        {"no fill", {{"ads.banner.fill", "false"}}, {"50 B:load failed 204"}, false},
        {"no network", {{"network", "false"}}, {"50 B:load failed -1009"}, false},
        {"quick load", {{"ads.banner.loadDelay", "0.5"}}, {"25 B:loaded", "26 B:revenue"}, true},
    };
    Initialise();
    for (const Case& c : cases) {
        sim = SimConfig{};
        Apply(c.knobs);
        const Events got = After(
            [&] {
                ads.CreateBanner(config.bannerAdUnitId, BannerPosition::BottomCenter);
                ads.ShowBanner(config.bannerAdUnitId);
            },
            100);
        EXPECT_EQ(got, c.events) << c.name;
        EXPECT_EQ(ads.IsBannerVisible(), c.visible) << c.name;
    }
}

TEST_F(SimAdMediationTest, ABannerIsPaidOncePerLoadWhenFirstShown) {
    Initialise();
    EXPECT_EQ(
        After([&] { ads.CreateBanner(config.bannerAdUnitId, BannerPosition::TopCenter); }, 60),
        Events{"50 B:loaded"});
    EXPECT_FALSE(ads.IsBannerVisible());
    EXPECT_EQ(After([&] { ads.ShowBanner(config.bannerAdUnitId); }, 5), Events{"1 B:revenue"});
    EXPECT_TRUE(ads.IsBannerVisible());
    ads.HideBanner(config.bannerAdUnitId);
    EXPECT_FALSE(ads.IsBannerVisible());
    // Hiding and showing again does not load anew, so no second revenue is reported.
    EXPECT_EQ(After([&] { ads.ShowBanner(config.bannerAdUnitId); }, 5), Events{});
    EXPECT_TRUE(ads.IsBannerVisible());
}

TEST_F(SimAdMediationTest, ABannerCreatedAgainAfterAFailureLoads) {
    Initialise();
    sim.ads.banner.fill = false;
    ads.CreateBanner(config.bannerAdUnitId, BannerPosition::BottomCenter);
    ads.ShowBanner(config.bannerAdUnitId);
    // Lets the failure in frame 50 arrive, so the second creation meets a banner that has already
    // failed.
    frames.Run(60);
    sim.ads.banner.fill = true;
    const Events got = After(
        [&] {
            ads.CreateBanner(config.bannerAdUnitId, BannerPosition::BottomCenter);
            ads.ShowBanner(config.bannerAdUnitId);
        },
        60);
    EXPECT_EQ(got, (Events{"50 B:loaded", "51 B:revenue"}));
}

TEST_F(SimAdMediationTest, TheBannerKeepsItsLookForTheHost) {
    Initialise();
    const std::string unit = config.bannerAdUnitId;
    ads.CreateBanner(unit, BannerPosition::BottomCenter);
    ads.SetBannerExtraParameter(unit, "adaptive_banner", "true");
    // The same key again replaces the value and adds no second entry.
    ads.SetBannerExtraParameter(unit, "adaptive_banner", "false");
    ads.SetBannerBackgroundColor(unit, AdColor{0, 0, 0, 1});
    ads.SetBannerWidth(unit, 720.0f);
    ads.SetBannerWidth("ffffffffffffffff", 10.0f);  // not this banner: ignored
    const auto& banner = ads.Banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->position, BannerPosition::BottomCenter);
    EXPECT_EQ(banner->extraParameters,
              (std::vector<std::pair<std::string, std::string>>{{"adaptive_banner", "false"}}));
    EXPECT_EQ(banner->backgroundColor, (AdColor{0, 0, 0, 1}));
    EXPECT_EQ(banner->widthPixels, 720.0f);
}

TEST_F(SimAdMediationTest, LogLinesNeverHoldAnAccountValueWhole) {
    ads.SetSdkKey(config.sdkKey);
    ads.InitializeSdk();
    frames.Run(1);
    // Makes this unit take the failing path for load and show, so that its log lines are checked
    // too.
    sim.ads.rewarded.fill = false;
    ads.LoadInterstitial(config.interstitialAdUnitId);
    ads.LoadRewardedAd(config.rewardedAdUnitId);
    ads.CreateBanner(config.bannerAdUnitId, BannerPosition::BottomCenter);
    ads.ShowBanner(config.bannerAdUnitId);
    frames.Run(60);
    ads.ShowInterstitial(config.interstitialAdUnitId, "fa_next_level");
    ads.ShowRewardedAd(config.rewardedAdUnitId, "ra_hint");
    frames.Run(200);
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) {
        for (const std::string& secret : {config.sdkKey, config.interstitialAdUnitId,
                                          config.rewardedAdUnitId, config.bannerAdUnitId}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_EQ(lastInfo.ToString().find(config.interstitialAdUnitId), std::string::npos);
}

}  // namespace
}  // namespace pr
