/*
 * Checks that a GameWorld built from JSON settings applies them and advances its clock, and that
 * the debug log masks the SDK key.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "platform/base/Debug.h"

namespace pr::test {
namespace {

TEST(GameWorld, ReadsTheSimulationFile) {
    GameWorld g(R"({"network": false})");
    EXPECT_FALSE(g.services().Device().IsNetworkReachable());
    g.Frame(3);
    EXPECT_GT(g.now(), 0.05);
}

}  // namespace
}  // namespace pr::test

namespace pr::test {
namespace {

TEST(GameWorld, AccountValuesAreMaskedInEveryLogLine) {
    GameWorld g;
    const std::string key = g.services().Config().sdkKey;
    Debug::Log("Loading with key " + key);
    const std::string& line = Debug::Lines().back();
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    // The last four characters must survive, which also proves that the key reached this line.
    EXPECT_NE(line.find(key.substr(key.size() - 4)), std::string::npos) << line;
}

}  // namespace
}  // namespace pr::test
