/*
 * Tests the simulated analytics and attribution, which turn each call into a delivery record held
 * in memory and written as a line of JSON to a file. The analytics fixture reads that file back
 * through FromJsonLine, so the tests can compare what was called, what is in memory and what a
 * reader of the file gets. Records carry the game time last set on the loop, and no Tick is needed
 * for them to appear.
 */
#include "platform/services/SimAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTestSupport.h"
#include "platform/services/SimAttribution.h"

namespace pr {
namespace {

using Kind = AnalyticsDelivery::Kind;

class SimAnalyticsTest : public ::testing::Test {
  protected:
    // Declared first so that the directory exists before analytics gets its file path and goes
    // away after analytics.
    test::TempDir dir;
    ServiceLoop loop;
    SimAnalytics analytics{loop, JsonlWriter(dir.File("analytics.jsonl"), {}), {}};

    std::vector<AnalyticsDelivery> ReadFile() {
        std::vector<AnalyticsDelivery> out;
        // Runs while analytics is still alive, so each line has to reach the file without waiting
        // for its destructor. A line that does not parse is reported and left out, and the rest
        // are still read.
        for (const std::string& line : test::ReadLines(analytics.FilePath())) {
            std::string error;
            auto delivery = AnalyticsDelivery::FromJsonLine(line, error);
            EXPECT_TRUE(delivery) << line << ": " << error;
            if (delivery) out.push_back(*delivery);
        }
        return out;
    }
};

TEST_F(SimAnalyticsTest, EveryCallBecomesOneParsableLineWithTheGameTime) {
    loop.SetGameTime(1.5);
    analytics.SetUserId("device-1");
    analytics.LogEvent("level_status", {AnalyticsParameter::Text("action_name", "_start"),
                                        AnalyticsParameter::Text("level", "3")});
    // Only later calls get the new time; the first two records keep 1.5.
    loop.SetGameTime(2.25);
    analytics.LogEvent("InterstitialAdLoadedEvent");
    analytics.SetUserProperty("unlock_level", "4");

    const std::vector<AnalyticsDelivery> expected = {
        {Kind::UserId, 1.5, "", {}, "device-1"},
        {Kind::Event,
         1.5,
         "level_status",
         {AnalyticsParameter::Text("action_name", "_start"),
          AnalyticsParameter::Text("level", "3")},
         ""},
        {Kind::Event, 2.25, "InterstitialAdLoadedEvent", {}, ""},
        {Kind::UserProperty, 2.25, "unlock_level", {}, "4"},
    };
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_EQ(analytics.Deliveries(), expected);
}

TEST_F(SimAnalyticsTest, ParameterOrderAndNumberValuesSurviveTheFile) {
    // Alphabetical order would put "ad_format" first; the event keeps the caller's order.
    const std::vector<AnalyticsParameter> params = {
        AnalyticsParameter::Text("ad_platform", "max"),
        AnalyticsParameter::Text("ad_source", "SimNetwork"),
        AnalyticsParameter::Text("ad_unit_name", "00000000000000a1"),
        AnalyticsParameter::Text("ad_format", "fa_next_level"),
        AnalyticsParameter::Text("currency", "USD"),
        AnalyticsParameter::Number("value", 0.0015),
    };
    analytics.LogEvent("ad_impression", params);
    const std::vector<AnalyticsDelivery> lines = ReadFile();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].parameters, params);
    // A number has to come back as a number, not as its text.
    EXPECT_TRUE(std::holds_alternative<double>(lines[0].parameters.back().value));
}

TEST_F(SimAnalyticsTest, TakeNewDeliveriesGivesEachDeliveryOnce) {
    analytics.LogEvent("a");
    analytics.LogEvent("b");
    const auto first = analytics.TakeNewDeliveries();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].name, "b");
    // Taking marks the records as handed out but does not remove them, which is why Deliveries
    // still holds all three at the end.
    EXPECT_TRUE(analytics.TakeNewDeliveries().empty());
    analytics.LogEvent("c");
    const auto second = analytics.TakeNewDeliveries();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].name, "c");
    EXPECT_EQ(analytics.Deliveries().size(), 3u);
}

TEST(AnalyticsDelivery, RejectsLinesThatAreNotRecords) {
    // Valid JSON is not enough: among the rows are an event without a name, a parameter without a
    // value, a time given as text and a kind that is not known.
    for (const char* line :
         {"", "{}", "[1]", R"({"t":1,"kind":"event"})",
          R"({"t":1,"kind":"event","name":"x","params":[{"name":"a"}]})",
          R"({"t":1,"kind":"user_id"})", R"({"t":"1","kind":"user_id","value":"u"})",
          R"({"t":1,"kind":"purchase","name":"x","value":"1"})"}) {
        std::string error;
        EXPECT_FALSE(AnalyticsDelivery::FromJsonLine(line, error)) << line;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimAttribution, RecordsTheTokenInMemoryAndInItsFile) {
    test::TempDir dir;
    ServiceLoop loop;
    std::vector<std::string> log;
    SimAttribution attribution(loop, JsonlWriter(dir.File("attribution.jsonl"), {}),
                               [&](const std::string& line) { log.push_back(line); });
    loop.SetGameTime(42.0);
    attribution.TrackEvent("abc123");
    ASSERT_EQ(attribution.Deliveries().size(), 1u);
    EXPECT_EQ(attribution.Deliveries()[0].token, "abc123");
    // The file keeps the token whole, as memory does, while the log line must hide it. The
    // comparison is exact, so the time has to be written as 42.0.
    EXPECT_EQ(test::ReadLines(dir.File("attribution.jsonl")),
              std::vector<std::string>{R"({"t":42.0,"token":"abc123"})"});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].find("abc123"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace pr
