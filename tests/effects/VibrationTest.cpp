/*
 * Checks the static vibration and toast calls through the records the simulated device keeps of
 * them. A test first builds a GameWorld, whose services the static calls reach, and then reads
 * VibrationCalls() or Toasts() back from that world's device.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/ToastMessage.h"
#include "effects/Vibration.h"

namespace pr::test {
namespace {

using Kind = VibrationCall::Kind;

TEST(Vibration, EachOperationIsOneCallOnTheDevicesVibrator) {
    GameWorld g;
    Vibration::Vibrate(25);
    Vibration::Vibrate({0, 100, 50, 200}, -1);
    Vibration::Vibrate();
    Vibration::Cancel();
    const auto& calls = g.services().Device().VibrationCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::Duration);
    EXPECT_EQ(calls[0].milliseconds, 25);
    EXPECT_EQ(calls[1].kind, Kind::Pattern);
    EXPECT_EQ(calls[1].pattern, (std::vector<std::int64_t>{0, 100, 50, 200}));
    EXPECT_EQ(calls[1].repeat, -1);
    EXPECT_EQ(calls[2].kind, Kind::Default);
    EXPECT_EQ(calls[3].kind, Kind::Cancel);
}

TEST(Vibration, HasVibratorAnswersTrueWithoutAskingTheDevice) {
    // The setting says there is no vibrator, so the true answer below cannot have come from it.
    GameWorld g(R"({"hasVibrator": false})");
    EXPECT_TRUE(Vibration::HasVibrator());
    EXPECT_TRUE(Vibration::isAndroid());
    EXPECT_TRUE(g.services().Device().VibrationCalls().empty());
}

TEST(Vibration, HandlesFollowTheRunningServices) {
    {
        // The inner scope destroys this world before the second one is built. A device handle kept
        // from it would leave the second device's list empty.
        GameWorld first;
        Vibration::Vibrate(10);
        EXPECT_EQ(first.services().Device().VibrationCalls().size(), 1u);
    }
    GameWorld second;
    Vibration::Vibrate(20);
    ASSERT_EQ(second.services().Device().VibrationCalls().size(), 1u);
    EXPECT_EQ(second.services().Device().VibrationCalls()[0].milliseconds, 20);
}

TEST(ToastMessage, EveryCallShowsOneShortToast) {
    GameWorld g(R"({"toastDuration": 2.0})");
    ToastMessage::Show("No ads available");
    // An empty text is not dropped: it makes a toast record of its own, hence the two below.
    ToastMessage::Show("");
    const auto& toasts = g.services().Device().Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "No ads available");
    EXPECT_EQ(toasts[1].text, "");
    EXPECT_DOUBLE_EQ(toasts[0].endReal - toasts[0].startReal, 2.0);
}

}  // namespace
}  // namespace pr::test
