/*
 * Tests the Services object as a whole: its settings, knobs, clock, random numbers and log must
 * reach the services behind it, and their records must land in its data directory. Calls are made
 * on the single services, while Tick supplies the time and delivers delayed answers. An exception
 * from a game callback must stop inside Tick, and account values must be masked in the log lines.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ServiceTestSupport.h"
#include "platform/services/MaskSecret.h"

namespace pr {
namespace {

class ServicesTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse, so the directory and the log exist
    // before services uses them and outlast it.
    test::TempDir root;
    std::vector<std::string> log;
    Services services{test::TestServicesConfig(), SimConfig{},
                      ServicesOptions{.dataDir = root.File("data/nested"),
                                      .log = [this](const std::string& l) { log.push_back(l); }}};
};

TEST_F(ServicesTest, RecordsGoToTheDataDirectoryStampedWithGameTime) {
    // The two times differ so that the stamp shows its source: records carry the second one, 7.5.
    services.Tick(0.02, 7.5);
    services.Analytics().LogEvent("level_status",
                                  {AnalyticsParameter::Text("action_name", "_start")});
    services.Attribution().TrackEvent(services.Config().attributionToken);
    services.Device().DeviceUniqueIdentifier();

    const auto lines = test::ReadLines(root.File("data/nested/analytics.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    std::string error;
    const auto delivery = AnalyticsDelivery::FromJsonLine(lines[0], error);
    ASSERT_TRUE(delivery) << error;
    EXPECT_DOUBLE_EQ(delivery->gameTime, 7.5);
    EXPECT_EQ(test::ReadLines(root.File("data/nested/attribution.jsonl")).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(root.File("data/nested/device-id")));
}

TEST_F(ServicesTest, AnswersArriveFromTickOnly) {
    std::optional<DependencyStatus> status;
    services.RemoteConfig().CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    services.Tick(0.02, 0.02);
    EXPECT_FALSE(status);
    services.Tick(0.1, 0.1);
    EXPECT_EQ(status, DependencyStatus::Available);
}

TEST_F(ServicesTest, SetKnobReachesTheServicesAtOnce) {
    EXPECT_EQ(services.SetKnob("network", "false"), "");
    EXPECT_FALSE(services.Device().IsNetworkReachable());
    EXPECT_EQ(services.SetKnob("applicationId", "com.example.other"), "");
    EXPECT_EQ(services.Application().ApplicationIdentifier(), "com.example.other");
    // An empty string means success, so the misspelt 'fil' must return an error text instead of
    // being ignored.
    EXPECT_NE(services.SetKnob("ads.rewarded.fil", "false"), "");
}

TEST_F(ServicesTest, SettingTheSeedOrTheClockRestartsThem) {
    ASSERT_EQ(services.SetKnob("seed", "99"), "");
    const int first = services.Random().Range(0, 1 << 30);
    // A second draw moves the generator on, so getting the first number again shows that setting
    // the same seed restarts it.
    services.Random().Range(0, 1 << 30);
    ASSERT_EQ(services.SetKnob("seed", "99"), "");
    EXPECT_EQ(services.Random().Range(0, 1 << 30), first);

    services.Tick(30.0, 30.0);
    ASSERT_EQ(services.SetKnob("clock", "2027-03-01T08:00:00"), "");
    EXPECT_EQ(services.Clock().Now().ToIso(), "2027-03-01T08:00:00");
    // Counted from the moment the clock was set, at 30 s: 40 - 30 gives 10 s, and the first 30 s
    // do not count.
    services.Tick(40.0, 40.0);
    EXPECT_EQ(services.Clock().Now().ToIso(), "2027-03-01T08:00:10");
}

TEST_F(ServicesTest, AThrowingGameCallbackDoesNotEscapeTick) {
    services.RemoteConfig().CheckAndFixDependencies(
        [](DependencyStatus) { throw std::runtime_error("game bug"); });
    EXPECT_NO_THROW(services.Tick(1.0, 1.0));
    EXPECT_FALSE(log.empty());
}

TEST_F(ServicesTest, ServiceLogLinesMaskAccountValuesThatTheGameSends) {
    const ServicesConfig& config = services.Config();
    services.Analytics().LogEvent(
        "ad_impression", {AnalyticsParameter::Text("ad_unit_name", config.rewardedAdUnitId)});
    services.Attribution().TrackEvent(config.attributionToken);
    ASSERT_GE(log.size(), 2u);
    for (const std::string& line : log) {
        for (const std::string& value : config.AccountValues()) {
            EXPECT_EQ(line.find(value), std::string::npos) << line;
        }
    }
    // The masked form has to be there, so that the line still tells which unit was meant:
    // 00000000000000b1 shows as ************00b1.
    EXPECT_NE(log[0].find(MaskSecret(config.rewardedAdUnitId)), std::string::npos) << log[0];
}

TEST(ServicesMemoryOnly, WithoutADataDirectoryRecordsStayInMemory) {
    Services services(test::TestServicesConfig(), SimConfig{}, ServicesOptions{});
    services.Analytics().LogEvent("x");
    EXPECT_TRUE(services.Analytics().FilePath().empty());
    EXPECT_EQ(services.Analytics().Deliveries().size(), 1u);
    // A device id is given even when there is no directory to keep it in.
    EXPECT_FALSE(services.Device().DeviceUniqueIdentifier().empty());
}

}  // namespace
}  // namespace pr
