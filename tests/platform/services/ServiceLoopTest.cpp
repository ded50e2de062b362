/*
 * Drives a ServiceLoop by hand with explicit tick times, so that each result follows from
 * arithmetic and not from a real clock. Tasks go in through Post with a delay and run only in
 * Tick, where they record that they ran, in what order or in which frame. The tests pin down the
 * order of delivery, the frame in which a delay ends, and what a throwing task does to the rest.
 */
#include "platform/services/ServiceLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ServiceTestSupport.h"

namespace pr {
namespace {

TEST(ServiceLoop, NeverRunsATaskInsideThePostingCall) {
    ServiceLoop loop;
    bool ran = false;
    loop.Post(0.0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    loop.Tick(0.0);
    EXPECT_TRUE(ran);
}

TEST(ServiceLoop, ATaskPostedDuringATickWaitsForTheNextTick) {
    ServiceLoop loop;
    std::vector<std::string> order;
    loop.Post(0.0, [&] {
        order.push_back("first");
        loop.Post(0.0, [&] { order.push_back("second"); });
    });
    loop.Tick(0.02);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    loop.Tick(0.04);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(ServiceLoop, DeliversByDueTimeThenByPostOrder) {
    ServiceLoop loop;
    std::string order;
    loop.Post(0.5, [&] { order += 'c'; });
    loop.Post(0.1, [&] { order += 'a'; });
    loop.Post(0.1, [&] { order += 'b'; });
    loop.Post(0.7, [&] { order += 'd'; });
    loop.Tick(0.6);
    EXPECT_EQ(order, "abc");
    loop.Tick(0.7);
    EXPECT_EQ(order, "abcd");
}

TEST(ServiceLoop, ADelayArrivesInTheFrameThatReachesIt) {
    struct Case {
        double delay;
        int frame;
    };
    // The first tick at or after the due time delivers: 0.03 s falls between frame 1 at 0.02 and
    // frame 2 at 0.04, so it arrives in frame 2.
    for (const Case c :
         {Case{0.0, 1}, Case{0.02, 1}, Case{0.03, 2}, Case{1.0, 50}, Case{3.0, 150}}) {
        ServiceLoop loop;
        test::FrameClock clock(loop);
        int arrived = -1;
        loop.Post(c.delay, [&] { arrived = clock.Frame(); });
        clock.Run(200);
        EXPECT_EQ(arrived, c.frame) << "delay " << c.delay;
    }
}

TEST(ServiceLoop, DelaysCountFromTheLatestTickAndTimeNeverGoesBack) {
    ServiceLoop loop;
    loop.Tick(10.0);
    loop.Tick(4.0);
    EXPECT_DOUBLE_EQ(loop.Now(), 10.0);
    bool ran = false;
    // The clock stayed at 10.0 when 4.0 was ticked, so this is due at 11.0, not at 5.0.
    loop.Post(1.0, [&] { ran = true; });
    loop.Tick(10.9);
    EXPECT_FALSE(ran);
    loop.Tick(11.0);
    EXPECT_TRUE(ran);
}

TEST(ServiceLoop, AThrowingTaskIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> log;
    ServiceLoop loop([&](const std::string& line) { log.push_back(line); });
    bool after = false;
    loop.Post(0.0, [] { throw std::runtime_error("boom"); });
    loop.Post(0.0, [&] { after = true; });
    EXPECT_NO_THROW(loop.Tick(0.0));
    EXPECT_TRUE(after);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("boom"), std::string::npos);
    // The failed task is dropped, not queued again.
    EXPECT_EQ(loop.PendingCount(), 0u);
}

}  // namespace
}  // namespace pr
