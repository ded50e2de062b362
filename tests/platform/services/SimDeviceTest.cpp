/*
 * Drives the simulated device through its vibrator, network, toast, device id and sleep settings.
 * The knobs are read at the time of a call, time moves only when the frame clock runs the loop,
 * and the device id lives in a file, so a second device on the same path stands for the next run
 * of the program.
 */
#include "platform/services/SimDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ServiceTestSupport.h"

namespace pr {
namespace {

using Call = VibrationCall;

// The order of the members matters: the frame clock and the device are built from the loop, knobs
// and directory above them, and members are destroyed in reverse, so the device goes before what
// it uses. Tests may change sim after construction and the device follows.
class SimDeviceTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    SimConfig sim;
    ServiceLoop loop;
    test::FrameClock frames{loop};
    SimDevice device{loop, sim, dir.File("device-id"), {}};
};

TEST_F(SimDeviceTest, RecordsEveryVibratorCallInOrder) {
    device.Vibrate(25);
    device.Vibrate({0, 100, 50, 100}, 1);
    device.Vibrate();
    // Asking is a call too: the query gets its own HasVibrator entry between the default vibration
    // and the cancel.
    EXPECT_TRUE(device.HasVibrator());
    device.CancelVibration();
    const std::vector<Call> expected = {
        {.kind = Call::Kind::Duration, .milliseconds = 25},
        {.kind = Call::Kind::Pattern, .pattern = {0, 100, 50, 100}, .repeat = 1},
        {.kind = Call::Kind::Default},
        {.kind = Call::Kind::HasVibrator},
        {.kind = Call::Kind::Cancel},
    };
    EXPECT_EQ(device.VibrationCalls(), expected);
}

TEST_F(SimDeviceTest, HasVibratorAndNetworkFollowTheKnobs) {
    sim.hasVibrator = false;
    sim.network = false;
    EXPECT_FALSE(device.HasVibrator());
    EXPECT_FALSE(device.IsNetworkReachable());
    sim.network = true;
    EXPECT_TRUE(device.IsNetworkReachable());
}

TEST_F(SimDeviceTest, ToastsQueueAndEachStaysForTheToastDuration) {
    sim.toastDuration = 2.0;
    device.ShowToast("No internet connection!");
    device.ShowToast("");
    EXPECT_EQ(device.CurrentToast()->text, "No internet connection!");
    // A frame lasts 0.02 s, so 50 frames take 1.0 s off the first toast's 2.0 s. The second one
    // waits with its time untouched until the first has run out.
    frames.Run(50);
    EXPECT_NEAR(device.CurrentToast()->secondsLeft, 1.0, 1e-9);
    frames.Run(50);  // 2.0 s: the empty toast follows
    ASSERT_TRUE(device.CurrentToast());
    EXPECT_EQ(device.CurrentToast()->text, "");
    frames.Run(100);
    EXPECT_FALSE(device.CurrentToast());
    // Toasts keeps those already gone from the screen, unlike CurrentToast.
    EXPECT_EQ(device.Toasts().size(), 2u);
}

TEST_F(SimDeviceTest, TheDeviceIdIsMadeOnceAndKeptInTheDataDirectory) {
    const std::string id = device.DeviceUniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
    SimDevice nextRun(loop, sim, dir.File("device-id"), {});
    EXPECT_EQ(nextRun.DeviceUniqueIdentifier(), id);

    test::TempDir otherInstall;
    SimDevice other(loop, sim, otherInstall.File("device-id"), {});
    EXPECT_NE(other.DeviceUniqueIdentifier(), id);
}

TEST_F(SimDeviceTest, TheSimulationFileIdWinsAndLeavesNoFile) {
    sim.deviceId = "sim-device-0001";
    EXPECT_EQ(device.DeviceUniqueIdentifier(), "sim-device-0001");
    EXPECT_FALSE(std::filesystem::exists(dir.File("device-id")));
}

TEST_F(SimDeviceTest, AnUnreadableIdFileIsReplaced) {
    // The file exists but holds only line breaks, which counts as having no id. The new id must
    // replace that content, not follow it, hence the comparison of the whole file with one line.
    std::ofstream(dir.File("device-id")) << "\n\n";
    const std::string id = device.DeviceUniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(test::ReadLines(dir.File("device-id")), std::vector<std::string>{id});
}

TEST_F(SimDeviceTest, TheSleepTimeoutIsStored) {
    EXPECT_EQ(device.SleepTimeout(), IDevice::kSleepSystemSetting);
    device.SetSleepTimeout(IDevice::kSleepNever);
    EXPECT_EQ(device.SleepTimeout(), IDevice::kSleepNever);
}

}  // namespace
}  // namespace pr
