#include "platform/services/SimApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTestSupport.h"
#include "platform/services/StorePageUrl.h"

namespace pr {
namespace {

TEST(StorePageUrl, EncodesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Encoding works byte by byte on UTF-8: the two bytes C3 A9 of one accented letter become
    // %C3%A9. Letters, digits and the marks . _ - ~ pass through, and an empty text stays empty.
    for (const Case c :
         {Case{"com.example.game_1-x~", "com.example.game_1-x~"}, Case{"a b&c", "a%20b%26c"},
          Case{"$(id);`x`|'\"", "%24%28id%29%3B%60x%60%7C%27%22"}, Case{"\xC3\xA9", "%C3%A9"},
          Case{"", ""}}) {
        EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
    }
    EXPECT_EQ(StorePageUrl("com.example.game"), "market://details?id=com.example.game");
}

TEST(SimApplication, AnIdWithShellMetacharactersReachesTheOpenerAsOneEncodedUrl) {
    SimConfig sim;
    sim.applicationId = "com.x; rm -rf ~ && $(reboot) | `id` > /tmp/y";
    const ServicesConfig config = test::TestServicesConfig();
    std::vector<std::string> opened;
    SimApplication app(sim, config,
                       [&](const std::string& url) {
                           opened.push_back(url);
                           return true;
                       },
                       {});
    app.OpenStorePage();
    // Spaces turn into %20 and the slash into %2F, while the dash and the tilde stay, being
    // unreserved.
    const std::string expected =
        "market://details?id=com.x%3B%20rm%20-rf%20~%20%26%26%20%24%28reboot%29%20%7C%20%60id%60"
        "%20%3E%20%2Ftmp%2Fy";
    EXPECT_EQ(opened, std::vector<std::string>{expected});
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{expected});
}

TEST(SimApplication, HeadlessRecordsTheStoreLinkOfTheConfiguredId) {
    SimConfig sim;
    const ServicesConfig config = test::TestServicesConfig();
    SimApplication app(sim, config, nullptr, {});
    // With sim.applicationId left at its default the id comes from the services config; the test
    // above shows that a set one wins.
    EXPECT_EQ(app.ApplicationIdentifier(), config.applicationId);
    app.OpenStorePage();
    EXPECT_EQ(app.OpenedUrls(),
              std::vector<std::string>{"market://details?id=" + config.applicationId});
}

TEST(SimApplication, QuitOnlyRaisesTheFlag) {
    SimConfig sim;
    const ServicesConfig config = test::TestServicesConfig();
    SimApplication app(sim, config, nullptr, {});
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
}  // namespace pr
