/*
 * Exercises the simulated remote configuration: defaults are registered, a fetch brings values in,
 * and activation makes them readable. A fetch answers through a callback from the service loop, so
 * nothing arrives until the frame clock runs, and Info tells how the last fetch went. The knobs
 * choose the result and the delay, while the simulated clock supplies the times. Frame numbers are
 * checked exactly, with 0.02 s to a frame.
 */
#include "platform/services/SimRemoteConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ServiceTestSupport.h"
#include "platform/services/SimLocalClock.h"

namespace pr {
namespace {

using Status = RemoteConfigFetchInfo::Status;
using Reason = RemoteConfigFetchInfo::FailureReason;

// The members are declared in the order they depend on each other: the clock is built from the
// loop and the knobs, the remote from all three. The start time therefore has to be in sim before
// the clock is constructed, which is why StartingAt supplies it as an initializer.
class SimRemoteConfigTest : public ::testing::Test {
  protected:
    static SimConfig StartingAt(const char* clock) {
        SimConfig knobs;
        knobs.clock = clock;
        return knobs;
    }

    SimConfig sim = StartingAt("2026-12-23T10:00:00");
    ServiceLoop loop;
    test::FrameClock frames{loop};
    SimLocalClock clock{loop, sim};
    SimRemoteConfig remote{loop, sim, clock, {}};
};

TEST_F(SimRemoteConfigTest, FetchEndsAsTheKnobSays) {
    struct Case {
        const char* fetch;
        FetchOutcome outcome;
        Status status;
        Reason reason;
    };
    // The callback's outcome and the status in Info are separate answers. A "pending" fetch
    // completes while its status stays Pending, and a canceled one counts as a Failure in Info
    // although its outcome is Canceled rather than Faulted. Only "error" and "throttled" give a
    // specific reason among the failures.
    const Case cases[] = {
        {"success", FetchOutcome::Completed, Status::Success, Reason::Unknown},
        {"error", FetchOutcome::Faulted, Status::Failure, Reason::Error},
        {"throttled", FetchOutcome::Faulted, Status::Failure, Reason::Throttled},
        {"pending", FetchOutcome::Completed, Status::Pending, Reason::Unknown},
        {"canceled", FetchOutcome::Canceled, Status::Failure, Reason::Unknown},
        {"faulted", FetchOutcome::Faulted, Status::Failure, Reason::Unknown},
    };
    for (const Case& c : cases) {
        SimConfig knobs;
        knobs.remoteConfig.delay = 0.5;
        ASSERT_EQ(knobs.SetKnob("remoteConfig.fetch", c.fetch), "");
        // A loop, clock and remote of its own let each row count frames from zero and start
        // without an earlier fetch result.
        ServiceLoop l;
        test::FrameClock f(l);
        SimLocalClock localClock(l, knobs);
        SimRemoteConfig r(l, knobs, localClock, {});
        std::optional<FetchOutcome> outcome;
        // Stays -1 if the callback does not run, which no real frame number matches.
        int frame = -1;
        r.FetchAsync(0.0, [&](FetchOutcome o) {
            outcome = o;
            frame = f.Frame();
        });
        // The status is Pending as soon as the fetch is asked for, before a frame has run.
        EXPECT_EQ(r.Info().status, Status::Pending) << c.fetch;
        f.Run(60);
        // 0.5 s of delay at 0.02 s a frame is 25 frames. The loop runs on to 60, so a late answer
        // shows up as a wrong number and not as a missing one.
        EXPECT_EQ(frame, 25) << c.fetch;
        EXPECT_EQ(outcome, c.outcome) << c.fetch;
        EXPECT_EQ(r.Info().status, c.status) << c.fetch;
        // The reason is only meaningful for a failure, so it is not compared for the other rows.
        if (c.status == Status::Failure) {
            EXPECT_EQ(r.Info().failureReason, c.reason) << c.fetch;
        }
    }
}

TEST_F(SimRemoteConfigTest, ServerValuesAreReadableOnlyAfterActivationAndOthersReadAsDefaults) {
    // level_noads is left out of the server values on purpose, to show that a default survives the
    // activation of other keys. fullads_enable is 0 on the server and 1 by default, so a zero must
    // not be taken for a missing value.
    sim.remoteConfig.values = {{"ads_interval", 45.0}, {"fullads_enable", 0.0}};
    remote.SetDefaults({{"ads_interval", 20}, {"fullads_enable", 1}, {"level_noads", 2}});
    EXPECT_EQ(remote.GetDouble("ads_interval"), 20.0);

    bool fetched = false;
    remote.FetchAsync(0.0, [&](FetchOutcome) { fetched = true; });
    frames.Run(30);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(remote.GetDouble("ads_interval"), 20.0);  // fetched, not yet activated

    std::optional<bool> activated;
    remote.ActivateAsync([&](bool a) { activated = a; });
    EXPECT_EQ(remote.GetDouble("ads_interval"), 45.0);  // readable at once
    EXPECT_EQ(remote.GetDouble("fullads_enable"), 0.0);
    EXPECT_EQ(remote.GetDouble("level_noads"), 2.0);
    EXPECT_EQ(remote.GetDouble("never_registered"), 0.0);
    EXPECT_FALSE(activated);  // the answer comes in a later frame
    frames.Run(1);
    EXPECT_EQ(activated, true);

    // The callback's argument tells whether something new came into force. Without a fetch in
    // between, the second activation reports false.
    remote.ActivateAsync([&](bool a) { activated = a; });
    frames.Run(1);
    EXPECT_EQ(activated, false);  // nothing new to activate
}

TEST_F(SimRemoteConfigTest, AFailedFetchLeavesTheDefaultsInForce) {
    sim.remoteConfig.values = {{"ads_interval", 45.0}};
    remote.SetDefaults({{"ads_interval", 20}});
    // "pending" belongs in this list although its fetch completes, since it delivers no values.
    // One remote goes through the results in turn, so none of them may leave values behind for a
    // later activation.
    for (const char* fetch : {"error", "throttled", "pending", "canceled", "faulted"}) {
        ASSERT_EQ(sim.SetKnob("remoteConfig.fetch", fetch), "");
        remote.FetchAsync(0.0, {});
        frames.Run(30);
        remote.ActivateAsync({});
        EXPECT_EQ(remote.GetDouble("ads_interval"), 20.0) << fetch;
    }
}

TEST_F(SimRemoteConfigTest, WithoutNetworkASuccessfulFetchFailsWithAnError) {
    // The fetch knob keeps its default, success; the missing network alone turns the outcome into
    // a fault with the reason Error.
    sim.network = false;
    std::optional<FetchOutcome> outcome;
    remote.FetchAsync(0.0, [&](FetchOutcome o) { outcome = o; });
    frames.Run(30);
    EXPECT_EQ(outcome, FetchOutcome::Faulted);
    EXPECT_EQ(remote.Info().failureReason, Reason::Error);
}

TEST_F(SimRemoteConfigTest, FetchInfoCarriesTheFetchTimeAndTheThrottleEnd) {
    frames.Run(100);  // two seconds after the clock's start
    remote.FetchAsync(0.0, {});
    frames.Run(25);
    // The fetch is asked for at 2.0 s and done at 2.5 s; the text form shows whole seconds, so
    // both would print as 10:00:02.
    EXPECT_EQ(remote.Info().fetchTime.ToIso(), "2026-12-23T10:00:02");

    sim.remoteConfig.fetch = SimConfig::RemoteConfig::Fetch::Throttled;
    sim.remoteConfig.throttleSeconds = 600;
    remote.FetchAsync(0.0, {});
    frames.Run(25);
    // The second fetch ends 3.0 s after the start, and the 600 s count from that end: 10:00:03
    // becomes 10:10:03.
    EXPECT_EQ(remote.Info().throttledEndTime.ToIso(), "2026-12-23T10:10:03");
    EXPECT_EQ(remote.Info().fetchTime.ToIso(), "2026-12-23T10:00:02");  // last success kept
}

TEST_F(SimRemoteConfigTest, AFreshCacheAnswersWithoutAskingTheServer) {
    sim.remoteConfig.values = {{"k", 1.0}};
    remote.FetchAsync(0.0, {});
    frames.Run(25);
    sim.remoteConfig.values = {{"k", 2.0}};
    int frame = -1;
    // The first answer came at frame 25 and is far younger than the 3600 s allowed, so it is used
    // again. The server value was changed to 2 beforehand, which makes a wrongly repeated request
    // visible in the value as well as in the frame.
    remote.FetchAsync(3600.0, [&](FetchOutcome) { frame = frames.Frame(); });
    frames.Run(30);
    EXPECT_EQ(frame, 26);  // the next frame, not after the server delay
    remote.ActivateAsync({});
    EXPECT_EQ(remote.GetDouble("k"), 1.0);

    remote.FetchAsync(0.0, {});  // expiration 0: always the server
    frames.Run(25);
    remote.ActivateAsync({});
    EXPECT_EQ(remote.GetDouble("k"), 2.0);
}

TEST_F(SimRemoteConfigTest, TheStartUpCheckAnswersAvailableOrTheConfiguredReason) {
    struct Case {
        bool available;
        const char* reason;
        DependencyStatus expected;
    };
    // In the first row a reason is set but must be ignored, because available is true.
    const Case cases[] = {
        {true, "UnavailableMissing", DependencyStatus::Available},
        {false, "UnavailableOther", DependencyStatus::UnavailableOther},
        {false, "UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
    };
    for (const Case& c : cases) {
        sim.analytics.available = c.available;
        ASSERT_EQ(sim.SetKnob("analytics.reason", c.reason), "");
        sim.analytics.delay = 0.1;
        std::optional<DependencyStatus> status;
        int frame = -1;
        // The frame counter runs on from row to row, so the delay is measured from here: 0.1 s is
        // 5 frames.
        const int start = frames.Frame();
        remote.CheckAndFixDependencies([&](DependencyStatus s) {
            status = s;
            frame = frames.Frame() - start;
        });
        EXPECT_FALSE(status);
        frames.Run(10);
        EXPECT_EQ(status, c.expected) << DependencyStatusName(c.expected);
        EXPECT_EQ(frame, 5);
    }
}

TEST(DependencyStatus, NamesReadBack) {
    for (DependencyStatus s :
         {DependencyStatus::Available, DependencyStatus::UnavailableDisabled,
          DependencyStatus::UnavailableInvalid, DependencyStatus::UnavailableMissing,
          DependencyStatus::UnavailablePermission, DependencyStatus::UnavailableUpdateRequired,
          DependencyStatus::UnavailableUpdating, DependencyStatus::UnavailableOther}) {
        EXPECT_EQ(DependencyStatusFromName(DependencyStatusName(s)), s);
    }
    // Names are matched with their case; the lower-case form is not accepted.
    EXPECT_FALSE(DependencyStatusFromName("available"));
}

}  // namespace
}  // namespace pr
