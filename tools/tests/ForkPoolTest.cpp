/*
 * Checks that the pool runs each job in a process of its own, hands the job's text back to a
 * callback in the calling process, and turns a crash or a hang into a failed outcome for that job
 * alone. The jobs return text because changes they make to captured variables stay in the child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "levels/ForkPool.h"

namespace pr {
namespace {

// More jobs than the 3 slots, with texts from 1 to 6001 characters. The separate call count would
// expose a job reported twice, which the map alone would hide.
TEST(ForkPool, EveryJobReportsOnceWithItsText) {
    std::map<std::size_t, ForkPool::Outcome> seen;
    int calls = 0;
    ForkPool::Run(
        7, 3, 30, [](std::size_t i) { return std::string(i * 1000, 'x') + std::to_string(i); },
        [&](std::size_t i, const ForkPool::Outcome& o) {
            ++calls;
            seen[i] = o;
        });
    EXPECT_EQ(calls, 7);
    ASSERT_EQ(seen.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(seen[i].finished) << i;
        EXPECT_EQ(seen[i].text, std::string(i * 1000, 'x') + std::to_string(i));
    }
}

// The job increments the child's copy of the captured counter, so this process still sees 0.
TEST(ForkPool, JobsRunInTheirOwnProcess) {
    int touched = 0;
    ForkPool::Run(
        2, 2, 30,
        [&](std::size_t) {
            ++touched;
            return std::to_string(getpid());
        },
        [](std::size_t, const ForkPool::Outcome& o) {
            EXPECT_NE(o.text, std::to_string(getpid()));
        });
    EXPECT_EQ(touched, 0);
}

TEST(ForkPool, ACrashOrAHangFailsOnlyItsJob) {
    std::map<std::size_t, ForkPool::Outcome> seen;
    ForkPool::Run(
        3, 3, 0.5,
        [](std::size_t i) -> std::string {
            if (i == 0) std::abort();
            // Sleeps until a signal arrives, so the half-second limit is what ends this job.
            if (i == 1) pause();
            return "fine";
        },
        [&](std::size_t i, const ForkPool::Outcome& o) { seen[i] = o; });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].finished);
    EXPECT_NE(seen[0].failure.find("crashed"), std::string::npos) << seen[0].failure;
    EXPECT_FALSE(seen[1].finished);
    EXPECT_NE(seen[1].failure.find("timed out"), std::string::npos) << seen[1].failure;
    EXPECT_TRUE(seen[2].finished);
    EXPECT_EQ(seen[2].text, "fine");
}

}  // namespace
}  // namespace pr
