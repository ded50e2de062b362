/*
 * Checks the login counter against a simulated clock and stored preferences, then the analytics
 * events that depend on its count. Where an earlier visit matters, its preferences are written
 * after the GameWorld is built and before StartCounter, so the counter finds them when it runs.
 * Results are read back from the counter, from PlayerPrefs and from the analytics deliveries.
 * Dates go through Text, which formats by culture, because the counter must also understand text
 * stored under a culture other than the current one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

#include "GameWorld.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/UILogin7Day.h"
#include "platform/base/Debug.h"
#include "platform/services/DateTimeText.h"
#include "platform/store/PlayerPrefs.h"
#include "world/Deliveries.h"
#include "world/StartupObjects.h"

namespace pr::test {
namespace {

// Builds the settings JSON by plain concatenation, so neither argument may contain a quote or a
// backslash.
std::string Sim(const std::string& clock, const std::string& culture = "en-US") {
    return R"({"clock": ")" + clock + R"(", "culture": ")" + culture + R"("})";
}

// The parse result is dereferenced unchecked, so iso must be a valid time.
std::string Text(const std::string& iso, const std::string& culture = "en-US") {
    return FormatDateTimeText(*LocalDateTime::FromIso(iso), culture);
}

// Runs one frame after adding the component, so the counter has done its start-up work before a
// test looks at it.
UILogin7Day* StartCounter(GameWorld& g) {
    auto* counter = GameObject::Create("UILogin7Day")->AddComponent<UILogin7Day>();
    g.Frame();
    return counter;
}

struct Stored {
    std::optional<std::string> lastDayPlay;  // absent: first run
    int countLogin = 0;
    int claimed = 1;
};

struct DayCase {
    std::string label;
    Stored stored;
    std::string today;
    int count;           // stored count and countLogin afterwards
    bool dateRewritten;  // "last_day_play" now holds today's text
};

// A day is new when its day of the month differs from the stored one. The month is not compared,
// so 5 February followed by 5 March stays at 4. After 14 the count goes on at 8, not 15.
// Unreadable or empty date text counts as another day: 4 becomes 5 and 2 becomes 3. In the
// ambiguous row a week later, reading 05/12/2026 as May 12 would match day 12 and miss the visit,
// while 5 December makes it count.
TEST(LoginCounter, CountsDistinctDaysByTheDayOfTheMonth) {
    const DayCase cases[] = {
        {"first run", {std::nullopt, 0, 0}, "2026-03-05T09:00:00", 1, true},
        {"same day", {Text("2026-03-05T08:00:00"), 4, 1}, "2026-03-05T21:00:00", 4, false},
        {"next day", {Text("2026-03-05T23:59:00"), 4, 1}, "2026-03-06T00:01:00", 5, true},
        {"same day number a month later",
         {Text("2026-02-05T10:00:00"), 4, 1},
         "2026-03-05T10:00:00",
         4,
         false},
        {"fourteen wraps to eight",
         {Text("2026-03-04T10:00:00"), 14, 1},
         "2026-03-05T10:00:00",
         8,
         true},
        {"thirteen goes to fourteen",
         {Text("2026-03-04T10:00:00"), 13, 1},
         "2026-03-05T10:00:00",
         14,
         true},
        {"last visit not recorded changes nothing",
         {Text("2026-03-01T10:00:00"), 4, 0},
         "2026-03-05T10:00:00",
         4,
         false},
        {"same day stored in another culture",
         {Text("2026-03-05T10:00:00", "de-DE"), 4, 1},
         "2026-03-05T12:00:00",
         4,
         false},
        {"earlier day stored in another culture",
         {Text("2026-03-04T10:00:00", "ja-JP"), 4, 1},
         "2026-03-05T12:00:00",
         5,
         true},
        // en-GB's 05/12/2026 is en-US's May 12: the reading nearest to today is meant.
        {"ambiguous text of another culture, same day",
         {Text("2026-12-05T10:00:00", "en-GB"), 4, 1},
         "2026-12-05T12:00:00",
         4,
         false},
        {"ambiguous text of another culture, a week later",
         {Text("2026-12-05T10:00:00", "en-GB"), 4, 1},
         "2026-12-12T12:00:00",
         5,
         true},
        {"plain ISO text",
         {std::string("2026-03-05T08:00:00"), 4, 1},
         "2026-03-05T12:00:00",
         4,
         false},
        {"garbage date text", {std::string("not a date"), 4, 1}, "2026-03-05T12:00:00", 5, true},
        {"empty date text", {std::string(""), 2, 1}, "2026-03-05T12:00:00", 3, true},
    };
    for (const DayCase& c : cases) {
        GameWorld g(Sim(c.today));
        if (c.stored.lastDayPlay)
            PlayerPrefs::SetString(Constant::LAST_DAY_PLAY, *c.stored.lastDayPlay);
        PlayerPrefs::SetInt(Constant::COUNT_LOGIN, c.stored.countLogin);
        PlayerPrefs::SetInt(Constant::LOGIN_7_CLAIMED, c.stored.claimed);

        UILogin7Day* counter = StartCounter(g);
        EXPECT_EQ(counter->countLogin, c.count) << c.label;
        EXPECT_EQ(PlayerPrefs::GetInt(Constant::COUNT_LOGIN), c.count) << c.label;
        // The flag ends at 1 even in the row that starts with 0 and a stored date, where count and
        // date stay as they were.
        EXPECT_EQ(PlayerPrefs::GetInt(Constant::LOGIN_7_CLAIMED), 1) << c.label;
        // The dereference relies on the table: a row with dateRewritten false must have a stored
        // date, and the first-run row, which has none, sets it to true.
        std::string expectedDate = c.dateRewritten ? Text(c.today) : *c.stored.lastDayPlay;
        EXPECT_EQ(PlayerPrefs::GetString(Constant::LAST_DAY_PLAY), expectedDate) << c.label;
        EXPECT_EQ(UILogin7Day::instance.get(), counter) << c.label;
    }
}

TEST(LoginCounter, CheckReportsWhetherTodayWasAlreadyRecorded) {
    GameWorld g(Sim("2026-03-05T09:00:00"));
    // Drops lines logged earlier in the process, which could otherwise satisfy the search below.
    Debug::ClearCaptured();
    UILogin7Day* counter = StartCounter(g);
    EXPECT_TRUE(counter->CheckClaimedLogin());
    EXPECT_EQ(counter->GetCountDayLogin(), 1);
    const auto& lines = Debug::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "count login :1"), lines.end());
}

TEST(LoginCounter, FirstCounterStaysTheInstance) {
    GameWorld g(Sim("2026-03-05T09:00:00"));
    UILogin7Day* first = StartCounter(g);
    StartCounter(g);
    EXPECT_EQ(UILogin7Day::instance.get(), first);
}

struct EventCase {
    // The count before today's visit: a stored 2 becomes 3 when the counter runs and so brings the
    // day 3 event.
    int storedCount;
    std::string event;  // "" for none
};

TEST(LoginDayEvents, DayThreeAndDayFiveAreSentOncePerInstall) {
    const EventCase cases[] = {
        {1, ""}, {2, "Tally_Event_Login_Day_3"}, {3, ""}, {4, "Tally_Event_Login_Day_5"}, {13, ""}};
    for (const EventCase& c : cases) {
        GameWorld g(Sim("2026-03-05T09:00:00"));
        AddTracker(true);
        PlayerPrefs::SetString(Constant::LAST_DAY_PLAY, Text("2026-03-04T09:00:00"));
        PlayerPrefs::SetInt(Constant::COUNT_LOGIN, c.storedCount);
        PlayerPrefs::SetInt(Constant::LOGIN_7_CLAIMED, 1);
        // Discards what setting up the tracker delivered, such as the user id, so that only the
        // counter's own deliveries remain.
        g.services().Analytics().TakeNewDeliveries();
        StartCounter(g);
        std::vector<std::string> expected;
        if (!c.event.empty()) expected.push_back(c.event);
        EXPECT_EQ(EventNames(g.services()), expected) << c.storedCount;
        if (!c.event.empty()) {
            // The event name doubles as the preference key that marks it as sent.
            EXPECT_EQ(PlayerPrefs::GetInt(c.event), 1);
        }

        // A second run on the same day reads the same count and sends nothing.
        StartCounter(g);
        EXPECT_TRUE(EventNames(g.services()).empty()) << c.storedCount;
    }
}

TEST(LoginDayEvents, WaitForTheTrackerAndKeepTheFlagUnsetUntilSent) {
    GameWorld g(Sim("2026-03-05T09:00:00"));
    auto* tracker = AddTracker(false);
    PlayerPrefs::SetString(Constant::LAST_DAY_PLAY, Text("2026-03-04T09:00:00"));
    PlayerPrefs::SetInt(Constant::COUNT_LOGIN, 2);
    PlayerPrefs::SetInt(Constant::LOGIN_7_CLAIMED, 1);
    StartCounter(g);
    g.Frame(5);
    // The flag must stay 0 while the tracker is not ready; set too early, it would suppress the
    // event for good.
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::TALLY_EVENT_LOGIN_DAY_3), 0);
    g.services().Analytics().TakeNewDeliveries();

    tracker->beaconIsReady = true;
    g.Frame(2);
    EXPECT_EQ(EventNames(g.services()), std::vector<std::string>{"Tally_Event_Login_Day_3"});
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::TALLY_EVENT_LOGIN_DAY_3), 1);
    // The counter keeps running here, so further frames must not send the event again.
    g.Frame(5);
    EXPECT_TRUE(EventNames(g.services()).empty());
}

}  // namespace
}  // namespace pr::test
