/*
 * Starts from the Splash scene itself, with its own wiring, and follows it into GamePlay. The
 * tests check that the managers survive the change of scene and that a failed start-up check keeps
 * events out of the analytics file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameWorld.h"
#include "core/TrackerController.h"
#include "frontend/Splash.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"

namespace pr::test {
namespace {

TEST(StartupScene, TheAdManagerAndRemoteConfigurationOutliveTheSplash) {
    GameWorld g(R"({"remoteConfig": {"values": {"ads_interval": 45}}})", "Splash");
    ASSERT_NE(FindObjectOfType<Splash>(), nullptr);
    EXPECT_TRUE(FindObjectOfType<Splash>()->textVersion);
    EXPECT_TRUE(FindObjectOfType<Splash>()->imageFill);
    AdsManager* ads = AdsManager::instance.get();
    RemoteConfigControl* config = RemoteConfigControl::instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(config, nullptr);
    // Past the splash's two seconds, so GamePlay has replaced it.
    g.Run(std::chrono::duration<double>(2.5));
    EXPECT_EQ(SceneManagement::ActiveSceneName(), "GamePlay");
    EXPECT_EQ(FindObjectOfType<Splash>(), nullptr);
    // Equal pointers show that the managers were carried over and not created anew.
    EXPECT_EQ(AdsManager::instance.get(), ads);
    EXPECT_EQ(RemoteConfigControl::instance.get(), config);
    EXPECT_EQ(FindObjectOfType<RemoteConfigControl>(), config);
    EXPECT_EQ(config->ads_interval, 45);
    EXPECT_TRUE(ads->loadRemoveConfigSuccess);
}

TEST(StartupScene, WithoutTheStartupCheckNoEventReachesTheAnalyticsFile) {
    // Declared outside the scope because the file is read only after the world is gone.
    std::string file;
    {
        GameWorld g(R"({"analytics": {"available": false}})", "Splash");
        g.Run(std::chrono::duration<double>(10.0));
        // A visible banner shows that ads ran all the same, so the lack of events is not due to an
        // idle game.
        EXPECT_TRUE(g.services().Ads().IsBannerVisible());
        file = g.services().Analytics().FilePath();
    }
    std::ifstream in(file);
    ASSERT_TRUE(in.good()) << file;
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_EQ(line.find("\"kind\":\"event\""), std::string::npos) << line;
    // Without this an empty file would pass the loop above unchecked.
    EXPECT_GT(lines, 0);  // the user id was set
}

}  // namespace
}  // namespace pr::test
