#include <gtest/gtest.h>

#include "GameWorld.h"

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
