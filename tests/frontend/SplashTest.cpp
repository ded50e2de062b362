/*
 * Runs the splash in simulated time and checks which scene follows, when, and whether an opening
 * ad comes first. SplashWorld builds the splash, its label and its bar by hand in an ads world
 * whose services are set up by a JSON string. The stored FirstOpen mark and the remote values
 * choose the path. A first start, or a later one not cleared for the ad by the two-second mark,
 * loads GamePlay then; otherwise the wait in time_load_startapp passes before the ad is tried.
 */
#include "frontend/Splash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/AdsWorld.h"
#include "platform/object/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pr::test {
namespace {

using Lines = std::vector<std::string>;

// The start-up scene: the surviving managers and the splash with its label and bar. A later
// start has "FirstOpen" stored before the first frame.
struct SplashWorld : AdsWorld {
    explicit SplashWorld(const std::string& sim, bool startedBefore) : AdsWorld(sim) {
        if (startedBefore) PlayerPrefs::SetInt("FirstOpen", 1);
        GameObject* root = GameObject::Create("Splash", nullptr, true);
        splash = root->AddComponent<Splash>();
        version = GameObject::Create("textVersion", root, true)->AddComponent<Text>();
        fill = GameObject::Create("imageFill", root, true)->AddComponent<Image>();
        // No scene file supplies these references, so they have to be set before the first frame
        // runs the splash.
        splash->textVersion = version;
        splash->imageFill = fill;
    }
    std::string Scene() { return SceneManagement::ActiveSceneName(); }
    // The splash's own log lines since the last call.
    static Lines SplashLog() {
        // The log is shared with the other managers, so the splash's lines are picked out by how
        // they begin.
        Lines out;
        for (std::string& line : Log())
            if (line.rfind("load remote", 0) == 0 || line.rfind("startapp", 0) == 0 ||
                line.rfind("time_load", 0) == 0 || line.rfind("show start", 0) == 0)
                out.push_back(line);
        return out;
    }

    Splash* splash = nullptr;
    Text* version = nullptr;
    Image* fill = nullptr;
};

TEST(Splash, FirstStartFillsInTwoSecondsAndLoadsGamePlayWithoutAnAd) {
    SplashWorld w("", false);
    w.Frame();
    EXPECT_EQ(w.version->text, "VERSION - 1.0.48");
    EXPECT_EQ(w.services().Device().SleepTimeout(), IDevice::kSleepNever);
    EXPECT_EQ(Time::targetFrameRate(), 50);
    // The mark is not stored at the start of the splash. It is there once GamePlay has loaded, as
    // checked below.
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstOpen"));
    w.Run(0.98);
    // Half way through the two seconds, out-quad gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(w.fill->fillAmount, 0.75f, 0.03f);  // the default out-quad ease, half way
    w.Run(0.98);
    EXPECT_EQ(w.Scene(), "");
    w.Run(0.06);
    EXPECT_EQ(w.Scene(), "GamePlay");
    EXPECT_EQ(PlayerPrefs::GetInt("FirstOpen"), 1);
    // Ten more seconds show that no opening ad turns up late after a first start.
    w.Run(10);
    EXPECT_TRUE(SplashWorld::SplashLog().empty());
    EXPECT_FALSE(w.sdk().CurrentShownAd());
}

TEST(Splash, LaterStartsWithoutTheOpeningAdLoadGamePlayAfterTwoSeconds) {
    struct Case {
        const char* name;
        const char* sim;
    };
    // Three ways to miss the ad: it is not enabled at all, it is enabled after 3 s and so past the
    // two-second decision, or it is enabled while analytics is unavailable.
    const Case cases[] = {
        {"opening ad switched off", ""},
        {"remote values applied too late",
         R"({"remoteConfig": {"delay": 3, "values": {"startapp_enable": 1}}})"},
        {"start-up check failed",
         R"({"analytics": {"available": false}, "remoteConfig": {"values": {"startapp_enable": 1}}})"},
    };
    for (const Case& c : cases) {
        SplashWorld w(c.sim, true);
        w.Run(1.0);
        // One second of eight is 0.125, and out-quad turns that into 1 - 0.875 * 0.875, about
        // 0.234.
        EXPECT_NEAR(w.fill->fillAmount, 0.23f, 0.03f) << c.name;  // an 8-second fill
        w.Run(0.96);
        EXPECT_EQ(w.Scene(), "") << c.name;
        w.Run(0.06);
        EXPECT_EQ(w.Scene(), "GamePlay") << c.name;
        w.Run(10);
        EXPECT_TRUE(SplashWorld::SplashLog().empty()) << c.name;
        EXPECT_FALSE(w.sdk().CurrentShownAd()) << c.name;
    }
}

// Ads that are ready before the 2-second decision.
const char* const kQuickAds =
    R"("ads": {"initDelay": 0.1, "interstitialStart": {"loadDelay": 0.2}})";

TEST(Splash, OpeningAdRightAfterTheDecisionAndGamePlayWhenItCloses) {
    // kQuickAds is one member without the outer braces, so the text before it opens the object and
    // the last brace closes it.
    SplashWorld w(std::string(R"({"remoteConfig": {"values": {"startapp_enable": 1,
        "time_load_startapp": 0}}, )") +
                      kQuickAds + "}",
                  true);
    w.Run(2.1);
    EXPECT_EQ(SplashWorld::SplashLog(), (Lines{"load remote config success", "startapp_enable true",
                                               "time_load_startapp_0", "show start ads0"}));
    ASSERT_TRUE(w.sdk().CurrentShownAd());
    EXPECT_EQ(w.sdk().CurrentShownAd()->placement, "fa_open_game");
    // The ad keeps the scene back for about three seconds: still none at 4.9 s, GamePlay by 5.2 s.
    w.Run(2.8);
    EXPECT_EQ(w.Scene(), "");
    w.Run(0.3);
    EXPECT_EQ(w.Scene(), "GamePlay");
}

TEST(Splash, ANegativeWaitBehavesAsSixSeconds) {
    SplashWorld w(std::string(R"({"remoteConfig": {"values": {"startapp_enable": 1,
        "time_load_startapp": -1}}, )") +
                      kQuickAds + "}",
                  true);
    // Two seconds up to the decision and six of waiting make 8 s. At 7.9 s the ad is still to
    // come, at 8.1 s it is showing.
    w.Run(7.9);
    EXPECT_EQ(SplashWorld::SplashLog(), (Lines{"load remote config success", "startapp_enable true",
                                               "time_load_startapp_6"}));
    w.Run(0.2);
    EXPECT_EQ(SplashWorld::SplashLog(), (Lines{"show start ads6"}));
    EXPECT_TRUE(w.sdk().CurrentShownAd());
}

TEST(Splash, AnOpeningAdThatIsNotReadyLoadsGamePlayAtOnce) {
    SplashWorld w(R"({"remoteConfig": {"values": {"startapp_enable": 1, "time_load_startapp": 0}},
                      "ads": {"interstitialStart": {"fill": false}}})",
                  true);
    // With a wait of 0 and no ad filled, GamePlay is there just after the two-second decision,
    // without further waiting.
    w.Run(2.1);
    EXPECT_EQ(w.Scene(), "GamePlay");
    EXPECT_FALSE(w.sdk().CurrentShownAd());
}

}  // namespace
}  // namespace pr::test
